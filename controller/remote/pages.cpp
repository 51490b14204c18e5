#include "remote/pages.h"

#include <initializer_list>
#include <string_view>

#include "actions/actions.h"
#include "player/player_link.h"
#include "remote/m3u.h"

namespace {

constexpr char kCharsetMeta[] = "<meta http-equiv=\"content-type\" content=\"text/html; charset=windows-1251\"/>";
constexpr char kHomePage[] = "http://quorlin.example.org/";

// One piece made of several parts; a single function keeps the many pieces of the pages small.
std::string Join(std::initializer_list<std::string_view> parts) {
  std::size_t size = 0;
  for (std::string_view part : parts) size += part.size();
  std::string text;
  text.reserve(size);
  for (std::string_view part : parts) text += part;
  return text;
}

void SendFooter(Connection& s) {
  s.SendText("<div align=\"center\"><font color=\"#008000\" size=\"1\" face=\"Comic Sans MS\">");
  s.SendText(Join({"<b>Generate by <a href=\"", kHomePage, "\" target=\"_blank\">Quorlin 3.2</a></b><br>"}));
  s.SendText("<b>Written by the Quorlin developers</b>");
  s.SendText("</font></div>");
}

std::string OnOff(std::string_view label, int32_t value) {
  bool on = (value & 0xFF) != 0;
  return Join({label, on ? " : <font color=#00FF00>On</font><br>" : " : <font color=#FF0000>Off</font><br>"});
}

// Each answer costs a round trip to the player's process, so each is asked once: the status
// once for both of its uses, and the title of the entry at the position already asked (with
// an empty playlist there is none).
void SendStatusLines(Connection& s, PlayerView& player) {
  const int32_t status = player.Status();
  if (status == PlayerNotRunning) {
    s.SendText("Status : <font color=#FF0000>Not runned</font><br>");
    return;
  }
  if (status == 1)
    s.SendText("Status : <font color=#00FF00>Played</font><br>");
  else if (status == 3)
    s.SendText("Status : <font color=#FFFF00>Paused</font><br>");
  else
    s.SendText("Status : <font color=#FF0000>Stopped</font><br>");
  s.SendText(Join({"Winamp Version : <font color=#00FF00>", player.VersionText(), "</font><br>"}));
  const int32_t length = player.ListLength();
  s.SendText(Join({"PlayList Count : <font color=#00FF00>", std::to_string(length), "</font><br>"}));
  s.SendText(OnOff("Repeat", player.IsRepeatOn()));
  s.SendText(OnOff("Shuffle", player.IsShuffleOn()));
  int volume = player.VolumePercent() & 0xFF;
  const char* colour = volume < 35 ? "#FF0000" : volume < 65 ? "#FFFF00" : "#00FF00";
  if (volume <= 100)
    s.SendText(Join({"Volume : <font color=", colour, ">", std::to_string(volume), " %</font><br>"}));
  const int32_t position = player.ListPos();
  const std::string title = length > 0 ? player.TitleAt(position) : std::string();
  s.SendText(Join({"Now played : <font color=#00FF00>", std::to_string(static_cast<int64_t>(position) + 1), ". ",
                   HtmlEscape(title), "</font><br>"}));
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
      case '\'': out += "&#39;"; break;
      default: out += c;
    }
  }
  return out;
}

void SendFramesetPage(Connection& s, const std::string& hostName) {
  s.SendText(Join({"<html><head><title>Quorlin > Connected to : ", HtmlEscape(hostName), "</title></head>"}));
  s.SendText("<frameset cols=\"205,*\" border=\"0\" frameborder=\"0\">");
  s.SendText("<frame name=\"rleft\" scrolling=\"no\" noresize target=\"rleft\" src=\"Navigation\">");
  s.SendText("<frameset rows=\"100%,*\">");
  s.SendText("<frame name=\"rright\" src=\"Info\">");
  s.SendText("</frameset><noframes><body>");
  s.SendText("<p>This page uses frames, but your browser doesnt support them.</p>");
  s.SendText("</body></noframes></frameset></html>");
}

void SendStatusPage(Connection& s, PlayerView& player, const std::string& port) {
  s.SendText("<html><head>");
  s.SendText("<base target=\"_rright\">");
  s.SendText("<style fprolloverstyle>A:hover {color: 8080ff; font-family: Comic Sans MS}</style>");
  s.SendText("</head>");
  s.SendText(kCharsetMeta);
  s.SendText("<body bgcolor=\"black\" link=\"#8080ff\" vlink=\"#8080ff\" alink=\"#8080ff\">");
  s.SendText("<font color=#FFFFFF>");
  SendStatusLines(s, player);
  s.SendText("<hr><div align=\"center\">");
  const std::string base = Join({"http://", s.LocalAddressText(), ":", port});
  for (const TActionInfo& action : ActionCatalogue) {
    if (action.Number == 1)
      // The first link keeps the base target and a path ending with a slash.
      s.SendText(Join({"<a href=\"", base, "/?c=1/\">", action.WebLabel, "</a><br>"}));
    else
      s.SendText(Join({"<a target=\"_self\" href=\"", base, "/?c=", std::to_string(action.Number), "\">",
                       action.WebLabel, "</a><br>"}));
  }
  s.SendText("</div></body></html>");
}

void SendPlaylistPage(Connection& s, PlayerView& player, const std::string& port) {
  std::string content;
  if (!player.ReadPlaylistFile(content)) {
    s.SendText("<html><head>");
    s.SendText("<base target=\"_rright\">");
    s.SendText("</head><body bgcolor=#000000>");
    s.SendText(kCharsetMeta);
    s.SendText("<p align=\"center\"><font color=#FF0000> Cannot find winamp.m3u, please select path to Winamp !.</p>");
    s.SendText("</html>");
    return;
  }
  s.SendText("<html><head>");
  s.SendText("<base target=\"_rright\">");
  s.SendText("<style fprolloverstyle>A:hover {color: #8080ff; font-family: Comic Sans MS}</style>");
  s.SendText("</head>");
  s.SendText(kCharsetMeta);
  s.SendText("<font color=#FFFFFF>");
  // Asked once per page: one question per entry made a long playlist cost a round trip to the
  // player each, and the answer only changes when the player moves on meanwhile.
  const int32_t current = player.ListPos();
  const std::string link = Join({"<a target=\"_top\" href=\"http://", s.LocalAddressText(), ":", port, "/?c=1&n="});
  int64_t i = 1;
  std::size_t listed = 0;
  bool shortened = content.size() >= kPlaylistFileLimit;
  ForEachM3uEntry(content, [&](const M3uEntry& entry) {
    if (i > kPlaylistEntryLimit || listed >= kPlaylistPageLimit) {
      shortened = true;
      return false;
    }
    const std::string n = std::to_string(i);
    const bool bold = current == i - 1;
    const std::string line =
        Join({bold ? "<b>" : "", link, n, "\">", n, ". ", HtmlEscape(entry.title.substr(0, kPlaylistTitleLimit)), " (",
              M3uDuration(entry.seconds), ")</a>", bold ? "</b><br>\r\n" : "<br>\r\n"});
    s.SendText(line);
    listed += line.size();
    ++i;
    return true;
  });
  if (shortened)
    s.SendText(Join({"<br>(", std::to_string(i - 1), " entries shown: the rest of the playlist is left out.)<br>\r\n"}));
  s.SendText("<br>");
  SendFooter(s);
  s.SendText("</font>");
  s.SendText("<body bgcolor=\"black\" link=\"#8080ff\" vlink=\"#8080ff\" alink=\"#8080ff\">");
  s.SendText("</body></html>");
}

void SendLoginPage(Connection& s, bool failed) {
  s.SendText("<html><head></head><body bgcolor=\"#FEEDB8\">");
  s.SendText("<form action=\"check\" method=\"POST\">");
  s.SendText("<p align=center><font face=\"Comic Sans MS\" size=\"7\" color=\"#2D529F\">Winamp Remote Control</font><br>");
  s.SendText("<b>UserName</b><br><input type=\"text\" size=\"25\" maxlength=\"256\" name=\"QLUName\"><br>");
  s.SendText("<b>Password</b><br><input type=\"password\" size=\"25\" maxlength=\"256\" name=\"QLPPass\"><br>");
  s.SendText("<input type=\"submit\" value=\"Submit\"><input type=\"reset\" value=\"Reset\"></p></form>");
  if (failed)
    s.SendText("<br><br><br><p align=\"center\"><font face=\"Comic Sans MS\" color=\"#FF0000\">Autorization FAILED.<br>Try again...</font></p>");
  s.SendText("<br><br><br><br>");
  SendFooter(s);
  s.SendText("</body></html>");
}
