/*
 * Answers the phone page and the JSON API. HandlePhoneRequest first asks MayServeRequest whether
 * the request comes from, and goes to, this computer. It then builds a PhoneRequest for the
 * request, which routes the path through a fixed table. Each route fixes its method. Every route
 * but the login then needs the header on POSTs and a live session cookie. Each handler checks its
 * fields before it asks the player anything, so a malformed request gets a 400 without touching
 * the player.
 */
#include "remote/remote_api.h"

#include <string_view>

#include "actions/actions.h"
#include "remote/api_json.h"
#include "remote/http_headers.h"
#include "remote/http_response.h"
#include "remote/phone_page.h"
#include "remote/player_snapshot.h"
#include "remote/player_steps.h"
#include "remote/request_origin.h"
#include "remote/session_table.h"
#include "base/text.h"

namespace {

// 22 is the action that needs the macro file, which Command checks first. Timer actions go up to
// 20, and a countdown may last up to a week of minutes.
constexpr int32_t kMacroAction = 22;
constexpr int32_t kMaxTimerAction = 20;
constexpr int32_t kMaxTimerMinutes = 10080;  // a week

// The actions that need a running player: the others start it (1, 16), or do not involve it (22).
bool NeedsPlayer(int32_t action) { return action != 1 && action != 16 && action != kMacroAction; }

// The body of every successful answer that returns nothing else.
const std::string kOk = "{\"ok\":true}";

// A whole decimal number from a form field, within [low, high]; false otherwise.
bool ReadNumber(const std::string& text, int64_t low, int64_t high, int64_t& value) {
  // At most twelve characters keep n below 10^12, far inside int64, so the loop cannot overflow. A
  // lone "-", a "+", a space or any other non-digit is refused. Example: "-05" reads as -5 and is
  // then checked against [low, high].
  if (text.empty() || text.size() > 12) return false;
  std::size_t i = text[0] == '-' ? 1 : 0;
  if (i == text.size()) return false;
  int64_t n = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    n = n * 10 + (text[i] - '0');
  }
  if (text[0] == '-') n = -n;
  if (n < low || n > high) return false;
  // `value` is written only on success, so on failure it keeps whatever the caller put in it.
  value = n;
  return true;
}

bool ReadField(std::string_view form, const char* name, int64_t low, int64_t high, int64_t& value) {
  // The field's text as FormField gives it is checked by ReadNumber's rules.
  return ReadNumber(FormField(form, name), low, high, value);
}

// "HH:MM", hours 0..23 and minutes 0..59.
bool IsClockTime(const std::string& text) {
  // The length is checked first, and || stops there, so the lambda never reads past the end.
  auto digit = [&](std::size_t i) { return text[i] >= '0' && text[i] <= '9'; };
  if (text.size() != 5 || text[2] != ':' || !digit(0) || !digit(1) || !digit(3) || !digit(4)) return false;
  // Hours: "23" passes, "24" fails. The minutes' second character is already known to be a digit,
  // so only the first must be at most 5: "07:59" passes, "07:60" fails.
  return (text[0] - '0') * 10 + (text[1] - '0') <= 23 && text[3] <= '5';
}

// The two errors most handlers share: 400 for a bad field, 409 for a player that is not running.
std::string BadRequest(std::string_view message) { return JsonError(400, "bad_request", message); }
std::string NotRunning() { return JsonError(409, "not_running", "The player is not running."); }

// One request's answer, built and used within a single call of HandlePhoneRequest. It holds only
// references and views, so the request text, path, connection, context and settings must outlive
// it.
class PhoneRequest {
 public:
  PhoneRequest(const std::string& text, const std::string& path, const Connection& connection,
               RemoteContext& context, const TRemoteSettings& remote)
      : text_(text),
        route_(PathWithoutQuery(path)),
        query_(QueryOf(path)),
        method_(RequestMethod(text)),
        connection_(connection),
        context_(context),
        remote_(remote) {}

  std::string Answer();

 private:
  bool IsPost() const { return method_ == "POST"; }
  bool CarriesApiHeader() const;
  std::string Page();
  std::string LogIn();
  std::string LogOut();
  std::string State();
  std::string Playlist();
  std::string Command();
  std::string PlayEntry();
  std::string Volume();
  std::string Seek();
  std::string Timer();
  bool PlayerRuns() { return context_.player.State() != PlayerState::NotRunning; }

  const std::string& text_;
  std::string_view route_, query_, method_;
  const Connection& connection_;
  RemoteContext& context_;
  const TRemoteSettings& remote_;  // as read for this request
};

// Any header line whose name HeaderNameIs matches to x-quorlin will do, but its value must equal
// kApiHeaderValue exactly.
bool PhoneRequest::CarriesApiHeader() const {
  for (const HeaderLine& header : HeaderLines(text_))
    if (HeaderNameIs(header.name, "x-quorlin") && header.value == kApiHeaderValue) return true;
  return false;
}

// HEAD is allowed alongside GET; HandlePhoneRequest strips the body afterwards. Answer serves this
// page before any session or header check.
std::string PhoneRequest::Page() {
  if (method_ != "GET" && method_ != "HEAD") return JsonError(405, "method", "Use GET.", "Allow: GET, HEAD\r\n");
  return HttpResponse(200, "text/html; charset=utf-8", PhonePageText(), kPhonePageHeaders);
}

// The throttle comes first, then the credentials. A wrong login is recorded against the peer
// address. Success opens a session lasting remote_.TimeOut and sends it as a cookie that page
// scripts cannot read (HttpOnly) and other sites' requests do not carry (SameSite=Strict).
std::string PhoneRequest::LogIn() {
  const std::string& client = connection_.peer;
  const uint32_t now = context_.now();
  // While an address is refused its attempts are not checked at all.
  if (!context_.logins.MayTry(client, now))
    return JsonError(429, "locked", "Too many failed attempts: wait a minute and try again.");
  if (!CheckLogin(text_, remote_)) {
    context_.logins.RecordFailure(client, now);
    return JsonError(401, "login_failed", "The user name or the password is wrong.");
  }
  const std::string token = context_.sessions.Open(now, remote_.TimeOut);
  // An empty token from Open means no session was made, so no cookie is set.
  if (token.empty()) return JsonError(503, "no_session", "No session could be made.");
  const std::string cookie = "Set-Cookie: " + std::string(SessionTable::kCookieName) + "=" + token +
                             "; Path=/; HttpOnly; SameSite=Strict\r\n";
  return JsonResponse(200, kOk, cookie);
}

std::string PhoneRequest::LogOut() {
  // Answer has already checked the session is live. This closes it and expires the browser's
  // cookie with Max-Age=0.
  context_.sessions.Close(SessionCookieOf(text_));
  const std::string cookie =
      "Set-Cookie: " + std::string(SessionTable::kCookieName) + "=; Path=/; Max-Age=0; HttpOnly; SameSite=Strict\r\n";
  return JsonResponse(200, kOk, cookie);
}

std::string PhoneRequest::State() {
  // The player's texts are converted with context_.toUtf8 for the JSON.
  return JsonResponse(200, StateJson(TakeApiState(context_.player), context_.toUtf8));
}

std::string PhoneRequest::Playlist() {
  // Both query fields are optional. Only a given one is checked, so an absent one keeps its
  // default, and an offset past the end is left to PlaylistJson.
  int64_t offset = 0, count = kApiPlaylistDefaultCount;
  bool given = false;
  const std::string offsetText = FormField(query_, "offset", &given);
  if (given && !ReadNumber(offsetText, 0, kPlaylistEntryLimit, offset)) return BadRequest("offset: 0 or more.");
  const std::string countText = FormField(query_, "count", &given);
  if (given && !ReadNumber(countText, 1, kApiPlaylistMaxCount, count))
    return BadRequest("count: 1 to " + std::to_string(kApiPlaylistMaxCount) + ".");
  // Fields are checked before this, since taking the playlist makes the player write its file and
  // waits for it.
  const PlaylistSnapshot playlist = TakePlaylist(context_.player);
  if (!playlist.readable) return JsonError(409, "no_playlist", "The player's playlist file cannot be read.");
  return JsonResponse(200, PlaylistJson(playlist, offset, count, context_.toUtf8));
}

std::string PhoneRequest::Command() {
  int64_t number = 0;
  // `n` runs from 1 to ActionCount. Actions other than 1, 16 and 22 need a running player, and 22
  // also needs the macro file. Each missing condition gets a 409 before anything runs.
  if (!ReadField(RequestBody(text_), "n", 1, ActionCount, number))
    return BadRequest("n: an action number, 1 to " + std::to_string(ActionCount) + ".");
  if (NeedsPlayer(static_cast<int32_t>(number)) && !PlayerRuns()) return NotRunning();
  if (number == kMacroAction && !context_.player.MacroFileFound())
    return JsonError(409, "no_macro_file", "There is no macro file.");
  context_.player.RunAction(static_cast<int>(number));
  return JsonResponse(200, kOk);
}

std::string PhoneRequest::PlayEntry() {
  int64_t n = 0;
  // `n` is one-based and is passed on as given. With 12 entries, n=12 plays the last and n=13 gets
  // no_entry.
  if (!ReadField(RequestBody(text_), "n", 1, kPlaylistEntryLimit, n)) return BadRequest("n: an entry number, from 1.");
  if (!PlayerRuns()) return NotRunning();
  if (n > context_.player.ListLength()) return JsonError(400, "no_entry", "The playlist has no such entry.");
  context_.player.PlayTrackNumber(static_cast<int32_t>(n));
  return JsonResponse(200, kOk);
}

std::string PhoneRequest::Volume() {
  int64_t percent = 0;
  if (!ReadField(RequestBody(text_), "percent", 0, 100, percent)) return BadRequest("percent: 0 to 100.");
  // SetVolumeBySteps stops at the step nearest the percent. Its false means the player went away
  // between steps, so it is told as not running too.
  if (!PlayerRuns() || !SetVolumeBySteps(context_.player, static_cast<int32_t>(percent))) return NotRunning();
  return JsonResponse(200, kOk);
}

std::string PhoneRequest::Seek() {
  const std::string_view body = RequestBody(text_);
  int64_t by = 0, to = 0;
  bool byGiven = false, toGiven = false;
  const std::string byText = FormField(body, "by", &byGiven);
  const std::string toText = FormField(body, "to", &toGiven);
  // Exactly one of by and to must be given. Both or neither are refused.
  if (byGiven == toGiven) return BadRequest("Give either by (seconds, either sign) or to (seconds).");
  if (byGiven && !ReadNumber(byText, -86400, 86400, by)) return BadRequest("by: seconds, either sign.");
  if (toGiven && !ReadNumber(toText, 0, 86400, to)) return BadRequest("to: seconds from the start.");
  if (!PlayerRuns()) return NotRunning();
  // `to` becomes a move relative to the time played. Example: to=90 with 62,500 ms played gives 62
  // whole seconds, so by=28, which SeekBySteps rounds to six five-second steps (30 s).
  if (toGiven) {
    const int32_t played = context_.player.PlayedMs();
    // A negative played time, or no known track length, means there is no track to seek in.
    if (played < 0 || context_.player.TrackSeconds() <= 0)
      return JsonError(409, "cannot_seek", "The player cannot seek in this track.");
    by = to - played / 1000;
  }
  if (!SeekBySteps(context_.player, static_cast<int32_t>(by))) return NotRunning();
  return JsonResponse(200, kOk);
}

std::string PhoneRequest::Timer() {
  const std::string_view body = RequestBody(text_);
  const std::string which = FormField(body, "timer");
  if (which != "countdown" && which != "clock") return BadRequest("timer: countdown or clock.");
  const bool clock = which == "clock";
  const std::string arm = FormField(body, "arm");
  // arm=0 disarms the chosen timer and needs no other field.
  if (arm == "0") {
    context_.player.Disarm(clock);
    return JsonResponse(200, kOk);
  }
  if (arm != "1") return BadRequest("arm: 1 or 0.");
  int64_t action = 0;
  // Arming needs an action. The clock timer also needs "HH:MM", the countdown 1 to 10080 minutes.
  if (!ReadField(body, "action", 1, kMaxTimerAction, action))
    return BadRequest("action: a timer action, 1 to " + std::to_string(kMaxTimerAction) + ".");
  bool started;
  if (clock) {
    const std::string time = FormField(body, "time");
    if (!IsClockTime(time)) return BadRequest("time: HH:MM.");
    started = context_.player.ArmClock(time, static_cast<int32_t>(action));
  } else {
    int64_t minutes = 0;
    if (!ReadField(body, "minutes", 1, kMaxTimerMinutes, minutes))
      return BadRequest("minutes: 1 to " + std::to_string(kMaxTimerMinutes) + ".");
    started = context_.player.ArmCountdown(static_cast<int32_t>(minutes), static_cast<int32_t>(action));
  }
  // A false from ArmClock or ArmCountdown becomes a 503.
  if (!started) return JsonError(503, "timer", "The timer could not be started.");
  return JsonResponse(200, kOk);
}

std::string PhoneRequest::Answer() {
  // The phone page answers before the table, so it needs neither header nor session.
  if (route_ == "/m" || route_ == "/m/") return Page();
  // Each route with the method it takes; the login alone needs neither session nor header.
  struct Route {
    const char* path;
    bool post;
    std::string (PhoneRequest::*answer)();
  };
  static const Route kRoutes[] = {
      {"/api/login", true, &PhoneRequest::LogIn},       {"/api/logout", true, &PhoneRequest::LogOut},
      {"/api/state", false, &PhoneRequest::State},      {"/api/playlist", false, &PhoneRequest::Playlist},
      {"/api/command", true, &PhoneRequest::Command},   {"/api/play", true, &PhoneRequest::PlayEntry},
      {"/api/volume", true, &PhoneRequest::Volume},     {"/api/seek", true, &PhoneRequest::Seek},
      {"/api/timer", true, &PhoneRequest::Timer},
  };
  const Route* route = nullptr;
  // The table's paths are distinct, so at most one matches.
  for (const Route& r : kRoutes)
    if (route_ == r.path) route = &r;
  if (!route) return JsonError(404, "not_found", "No such path.");
  // The method is checked before the login or session, so a GET to a POST route is refused even
  // without a session.
  if (route->post != IsPost())
    return JsonError(405, "method", route->post ? "Use POST." : "Use GET.",
                     route->post ? "Allow: POST\r\n" : "Allow: GET\r\n");
  // The login is recognised by its handler, and answered without header or session.
  if (route->answer == &PhoneRequest::LogIn) return LogIn();
  // The header check precedes the session check, so a POST without the header gets 403 even with a
  // valid session.
  if (IsPost() && !CarriesApiHeader())
    return JsonError(403, "header", "A request that changes something must carry the header X-Quorlin: 1.");
  // The session named by the cookie must still be open under remote_.TimeOut, or the answer is
  // 401.
  if (!context_.sessions.Use(SessionCookieOf(text_), context_.now(), remote_.TimeOut))
    return JsonError(401, "no_session", "Log in first.");
  return (this->*(route->answer))();
}

}  // namespace

bool IsPhonePath(const std::string& path) {
  // The query is cut off first, so "/api/state?x=1" counts. "/apix" does not, since only "/api"
  // itself or "/api/" followed by anything match.
  const std::string_view route = PathWithoutQuery(path);
  return route == "/m" || route == "/m/" || route == "/api" || route.compare(0, 5, "/api/") == 0;
}

Response HandlePhoneRequest(const std::string& text, const std::string& path, const Connection& connection,
                            RemoteContext& context, const TRemoteSettings& settings) {
  const std::string_view method = RequestMethod(text);
  // MayServeRequest judges the request against this computer's local address, host name and
  // AllowedHosts, counting POST as a changing request. A refused request gets a 403 and is never
  // routed.
  const ThisComputer here{connection.local, context.hostName(), settings.AllowedHosts};
  std::string response = MayServeRequest(text, method == "POST", here)
                             ? PhoneRequest(text, path, connection, context, settings).Answer()
                             : JsonError(403, "forbidden", "This request comes from, or goes to, another site.");
  // A HEAD request gets the header alone, with the length of the body it would get.
  if (method == "HEAD") response.resize(response.find("\r\n\r\n") + 4);
  return {response};
}
