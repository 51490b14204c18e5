/*
 * Builds the HTML pages of the browser remote as plain strings: a frameset, a status page of
 * player state with command links, the playlist, a login form and a redirect. Each page grows by
 * appending parts through Add. Text from the player or the playlist passes through HtmlEscape
 * first, while labels and base are appended as given. StatusPage and PlaylistPage link back
 * through base with a "c" query naming the command, and the playlist links add "n" with the
 * entry's 1-based number.
 */
#include "remote/pages.h"

#include <initializer_list>
#include <string_view>

#include "remote/m3u.h"

namespace {

// The pages declare the windows-1251 character set; titles reach the page with only HtmlEscape
// applied.
constexpr char kCharsetMeta[] = "<meta http-equiv=\"content-type\" content=\"text/html; charset=windows-1251\"/>";
constexpr char kFooter[] =
    "<div align=\"center\"><font color=\"#008000\" size=\"1\" face=\"Comic Sans MS\">"
    "<b>Generate by <a href=\"http://quorlin.example.org/\" target=\"_blank\">Quorlin 3.2</a></b><br>"
    "<b>Written by the Quorlin developers</b>"
    "</font></div>";

// Appends several parts at once; one call keeps the many parts of the pages readable. The
// page grows by appending alone: reserving each time could defeat the string's doubling.
void Add(std::string& page, std::initializer_list<std::string_view> parts) {
  for (std::string_view part : parts) page += part;
}

void AddOnOff(std::string& page, std::string_view label, int32_t value) {
  // Only the low byte counts: 0x100 shows Off, 1 shows On.
  bool on = (value & 0xFF) != 0;
  Add(page, {label, on ? " : <font color=#00FF00>On</font><br>" : " : <font color=#FF0000>Off</font><br>"});
}

void AddStatusLines(std::string& page, const PlayerSnapshot& player) {
  switch (player.state) {
    case PlayerState::NotRunning:
      page += "Status : <font color=#FF0000>Not runned</font><br>";
      // A player that is not running has no version, count or title to show, so the other lines
      // are left out.
      return;
    case PlayerState::Playing: page += "Status : <font color=#00FF00>Played</font><br>"; break;
    case PlayerState::Paused: page += "Status : <font color=#FFFF00>Paused</font><br>"; break;
    case PlayerState::Stopped: page += "Status : <font color=#FF0000>Stopped</font><br>"; break;
  }
  Add(page, {"Winamp Version : <font color=#00FF00>", player.version, "</font><br>"});
  Add(page, {"PlayList Count : <font color=#00FF00>", std::to_string(player.length), "</font><br>"});
  AddOnOff(page, "Repeat", player.repeat);
  AddOnOff(page, "Shuffle", player.shuffle);
  int volume = player.volume & 0xFF;
  const char* colour = volume < 35 ? "#FF0000" : volume < 65 ? "#FFFF00" : "#00FF00";
  // A volume above 100 leaves this line out; 20 shows in red, 50 in yellow and 80 in green.
  if (volume <= 100) Add(page, {"Volume : <font color=", colour, ">", std::to_string(volume), " %</font><br>"});
  // The position counts from zero, so position 0 reads "1.".
  Add(page, {"Now played : <font color=#00FF00>", std::to_string(static_cast<int64_t>(player.position) + 1), ". ",
             HtmlEscape(player.title), "</font><br>"});
}

}  // namespace

std::string HtmlEscape(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      // Both kinds of quote are escaped, so the result may sit inside an attribute value.
      case '\'': out += "&#39;"; break;
      default: out += c;
    }
  }
  return out;
}

std::string FramesetPage(const std::string& hostName) {
  std::string page;
  // The right frame is named "rright", the name the other pages use as their base target.
  Add(page, {"<html><head><title>Quorlin > Connected to : ", HtmlEscape(hostName), "</title></head>",
             "<frameset cols=\"205,*\" border=\"0\" frameborder=\"0\">",
             "<frame name=\"rleft\" scrolling=\"no\" noresize target=\"rleft\" src=\"Navigation\">",
             "<frameset rows=\"100%,*\">", "<frame name=\"rright\" src=\"Info\">", "</frameset><noframes><body>",
             "<p>This page uses frames, but your browser doesnt support them.</p>",
             "</body></noframes></frameset></html>"});
  return page;
}

// The base target names the frameset's right frame, "rright": a link without a target of its
// own lands there (a name with an underscore first names no frame, and opened a new window).
std::string StatusPage(const PlayerSnapshot& player, const std::vector<RemoteCommand>& commands,
                       const std::string& base) {
  std::string page;
  Add(page, {"<html><head>", "<base target=\"rright\">",
             "<style fprolloverstyle>A:hover {color: 8080ff; font-family: Comic Sans MS}</style>", "</head>",
             kCharsetMeta, "<body bgcolor=\"black\" link=\"#8080ff\" vlink=\"#8080ff\" alink=\"#8080ff\">",
             "<font color=#FFFFFF>"});
  AddStatusLines(page, player);
  page += "<hr><div align=\"center\">";
  for (const RemoteCommand& command : commands) {
    if (command.number == 1)
      // The first link keeps the base target and a path ending with a slash.
      Add(page, {"<a href=\"", base, "/?c=1/\">", command.label, "</a><br>"});
    else
      Add(page, {"<a target=\"_self\" href=\"", base, "/?c=", std::to_string(command.number), "\">", command.label,
                 "</a><br>"});
  }
  page += "</div></body></html>";
  return page;
}

std::string PlaylistPage(const PlaylistSnapshot& playlist, const std::string& base) {
  std::string page;
  if (!playlist.readable) {
    Add(page, {"<html><head>", "<base target=\"rright\">", "</head><body bgcolor=#000000>", kCharsetMeta,
               "<p align=\"center\"><font color=#FF0000> Cannot find winamp.m3u, please select path to Winamp !.</p>",
               "</html>"});
    return page;
  }
  Add(page, {"<html><head>", "<base target=\"rright\">",
             "<style fprolloverstyle>A:hover {color: #8080ff; font-family: Comic Sans MS}</style>", "</head>",
             kCharsetMeta, "<font color=#FFFFFF>"});
  // Playlist links target the top window, so the command's answer replaces the whole frameset.
  const std::string link = "<a target=\"_top\" href=\"" + base + "/?c=1&n=";
  int64_t i = 1;
  std::size_t listed = 0;
  // Content of kPlaylistFileLimit bytes or more is taken as cut short, so the note below is shown
  // even when every entry fits.
  bool shortened = playlist.content.size() >= kPlaylistFileLimit;
  ForEachM3uEntry(playlist.content, [&](const M3uEntry& entry) {
    // Stops after kPlaylistEntryLimit entries or once the entry markup reaches kPlaylistPageLimit
    // bytes; returning false ends ForEachM3uEntry.
    if (i > kPlaylistEntryLimit || listed >= kPlaylistPageLimit) {
      shortened = true;
      return false;
    }
    const std::string n = std::to_string(i);
    // current counts from zero, while i counts from one.
    const bool bold = playlist.current == i - 1;
    const std::size_t before = page.size();
    // Titles are cut to kPlaylistTitleLimit bytes before escaping, so the escaped text may be
    // longer than that.
    Add(page, {bold ? "<b>" : "", link, n, "\">", n, ". ", HtmlEscape(entry.title.substr(0, kPlaylistTitleLimit)), " (",
               M3uDuration(entry.seconds), ")</a>", bold ? "</b><br>\r\n" : "<br>\r\n"});
    // listed counts every byte this entry added, markup included.
    listed += page.size() - before;
    ++i;
    return true;
  });
  if (shortened)
    Add(page, {"<br>(", std::to_string(i - 1), " entries shown: the rest of the playlist is left out.)<br>\r\n"});
  Add(page, {"<br>", kFooter, "</font>", "<body bgcolor=\"black\" link=\"#8080ff\" vlink=\"#8080ff\" alink=\"#8080ff\">",
             "</body></html>"});
  return page;
}

std::string LoginPage(bool failed) {
  std::string page =
      "<html><head></head><body bgcolor=\"#FEEDB8\">"
      "<form action=\"check\" method=\"POST\">"
      "<p align=center><font face=\"Comic Sans MS\" size=\"7\" color=\"#2D529F\">Winamp Remote Control</font><br>"
      "<b>UserName</b><br><input type=\"text\" size=\"25\" maxlength=\"256\" name=\"QLUName\"><br>"
      "<b>Password</b><br><input type=\"password\" size=\"25\" maxlength=\"256\" name=\"QLPPass\"><br>"
      "<input type=\"submit\" value=\"Submit\"><input type=\"reset\" value=\"Reset\"></p></form>";
  // After a rejected login, the red notice goes under the form.
  if (failed)
    page +=
        "<br><br><br><p align=\"center\"><font face=\"Comic Sans MS\" color=\"#FF0000\">Autorization FAILED.<br>Try "
        "again...</font></p>";
  Add(page, {"<br><br><br><br>", kFooter, "</body></html>"});
  return page;
}

// The frameset replaces the whole window: a command answered inside a frame must not load the
// frameset into that frame.
std::string RedirectPage() {
  return "<html><head></head><body><script language=\"JavaScript\">top.location.href=\"/\"</script></body></html>";
}
