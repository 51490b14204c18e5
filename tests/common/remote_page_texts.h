// The pages' texts written out by hand, byte for byte, for the tests of the pages and of the
// routing: expected answers never come from the code that makes them. The links are those of
// the test connection's local address 192.168.1.5 and port 8080.
#pragma once
#include <string>
#include <utility>
#include <vector>

namespace remote_texts {

// This is the meta line that both heads embed.
const std::string kMeta = "<meta http-equiv=\"content-type\" content=\"text/html; charset=windows-1251\"/>";
// The footer ends the login pages and the playlist page.
const std::string kFooter =
    "<div align=\"center\"><font color=\"#008000\" size=\"1\" face=\"Comic Sans MS\">"
    "<b>Generate by <a href=\"http://quorlin.example.org/\" target=\"_blank\">Quorlin 3.2</a></b><br>"
    "<b>Written by the Quorlin developers</b></font></div>";

const std::string kLinks =
    "<hr><div align=\"center\">"
    "<a href=\"http://192.168.1.5:8080/?c=1/\">PlayTrack</a><br>"
    "<a target=\"_self\" href=\"http://192.168.1.5:8080/?c=2\">PrevTrack</a><br>"
    "<a target=\"_self\" href=\"http://192.168.1.5:8080/?c=3\">PauseTrack</a><br>"
    "<a target=\"_self\" href=\"http://192.168.1.5:8080/?c=4\">StopTrack</a><br>"
    "<a target=\"_self\" href=\"http://192.168.1.5:8080/?c=5\">NextTrack</a><br>"
    "<a target=\"_self\" href=\"http://192.168.1.5:8080/?c=6\">CloseWinamp</a><br>"
    "<a target=\"_self\" href=\"http://192.168.1.5:8080/?c=7\">RestartWinamp</a><br>"
    "<a target=\"_self\" href=\"http://192.168.1.5:8080/?c=8\">FadeOutAndStopTrack</a><br>"
    "<a target=\"_self\" href=\"http://192.168.1.5:8080/?c=9\">StopAfterTrack</a><br>"
    "<a target=\"_self\" href=\"http://192.168.1.5:8080/?c=10\">TrackInfo</a><br>"
    "<a target=\"_self\" href=\"http://192.168.1.5:8080/?c=11\">RunPlugin</a><br>"
    "<a target=\"_self\" href=\"http://192.168.1.5:8080/?c=12\">SetShuffle</a><br>"
    "<a target=\"_self\" href=\"http://192.168.1.5:8080/?c=13\">SetRepeat</a><br>"
    "<a target=\"_self\" href=\"http://192.168.1.5:8080/?c=14\">AddToBookMark</a><br>"
    "<a target=\"_self\" href=\"http://192.168.1.5:8080/?c=15\">PlayCD</a><br>"
    "<a target=\"_self\" href=\"http://192.168.1.5:8080/?c=16\">RunWinamp</a><br>"
    "<a target=\"_self\" href=\"http://192.168.1.5:8080/?c=17\">ShowHotInfo</a><br>"
    "<a target=\"_self\" href=\"http://192.168.1.5:8080/?c=18\">VolUp</a><br>"
    "<a target=\"_self\" href=\"http://192.168.1.5:8080/?c=19\">VolDown</a><br>"
    "<a target=\"_self\" href=\"http://192.168.1.5:8080/?c=20\">Fwd5Sec</a><br>"
    "<a target=\"_self\" href=\"http://192.168.1.5:8080/?c=21\">Rew5Sec</a><br>"
    "<a target=\"_self\" href=\"http://192.168.1.5:8080/?c=22\">Macros</a><br>"
    "</div></body></html>";

// The 22 command links of the status page, on `base` ("http://address:port").
inline std::string LinksAt(const std::string& base) {
  // Command n's name is names[n - 1].
  const char* const names[] = {"PlayTrack", "PrevTrack", "PauseTrack", "StopTrack", "NextTrack", "CloseWinamp",
                               "RestartWinamp", "FadeOutAndStopTrack", "StopAfterTrack", "TrackInfo", "RunPlugin",
                               "SetShuffle", "SetRepeat", "AddToBookMark", "PlayCD", "RunWinamp", "ShowHotInfo",
                               "VolUp", "VolDown", "Fwd5Sec", "Rew5Sec", "Macros"};
  // The first link alone has no target and a slash after its number.
  std::string links = "<hr><div align=\"center\"><a href=\"" + base + "/?c=1/\">PlayTrack</a><br>";
  // The loop starts at 2 because the first link differs and is written above. n = 22 gives
  // names[21], "Macros".
  for (int n = 2; n <= 22; ++n)
    links += "<a target=\"_self\" href=\"" + base + "/?c=" + std::to_string(n) + "\">" + names[n - 1] + "</a><br>";
  return links + "</div></body></html>";
}

// The status head opens the body and its font. The playlist head below opens only the font and
// leaves the body tag to its tail.
const std::string kStatusHead =
    "<html><head><base target=\"rright\">"
    "<style fprolloverstyle>A:hover {color: 8080ff; font-family: Comic Sans MS}</style></head>" +
    kMeta + "<body bgcolor=\"black\" link=\"#8080ff\" vlink=\"#8080ff\" alink=\"#8080ff\"><font color=#FFFFFF>";

const std::string kPlaylistHead =
    "<html><head><base target=\"rright\">"
    "<style fprolloverstyle>A:hover {color: #8080ff; font-family: Comic Sans MS}</style></head>" +
    kMeta + "<font color=#FFFFFF>";
// The footer and the closing font come before the body tag here, and the bytes must match exactly
// as written.
const std::string kPlaylistTail =
    "<br>" + kFooter + "</font><body bgcolor=\"black\" link=\"#8080ff\" vlink=\"#8080ff\" alink=\"#8080ff\"></body></html>";

// The form posts to "check" with the fields QLUName and QLPPass. Both login pages start with it.
const std::string kLoginForm =
    "<html><head></head><body bgcolor=\"#FEEDB8\"><form action=\"check\" method=\"POST\">"
    "<p align=center><font face=\"Comic Sans MS\" size=\"7\" color=\"#2D529F\">Winamp Remote Control</font><br>"
    "<b>UserName</b><br><input type=\"text\" size=\"25\" maxlength=\"256\" name=\"QLUName\"><br>"
    "<b>Password</b><br><input type=\"password\" size=\"25\" maxlength=\"256\" name=\"QLPPass\"><br>"
    "<input type=\"submit\" value=\"Submit\"><input type=\"reset\" value=\"Reset\"></p></form>";

const std::string kFailureNote =
    "<br><br><br><p align=\"center\"><font face=\"Comic Sans MS\" color=\"#FF0000\">Autorization FAILED.<br>"
    "Try again...</font></p>";
const std::string kLoginPage = kLoginForm + "<br><br><br><br>" + kFooter + "</body></html>";
// This page differs from kLoginPage only by kFailureNote, placed right after the form.
const std::string kFailedLoginPage = kLoginForm + kFailureNote + "<br><br><br><br>" + kFooter + "</body></html>";

// A playlist entry's duration as the page writes it: minutes, a colon, two-digit seconds.
inline std::string Duration(int seconds) {
  // In C++ the remainder keeps the sign of seconds, so only 0 to 9 gets the "0" pad. 185 gives
  // "3:05", 600 gives "10:00", and the stream's -1 gives "0:-1".
  const int s = seconds % 60;
  return std::to_string(seconds / 60) + ":" + (s >= 0 && s < 10 ? "0" : "") + std::to_string(s);
}

// One playlist entry's line; `title` already escaped, the current entry in bold.
inline std::string EntryLine(const std::string& base, int n, const std::string& title, int seconds, bool current) {
  // Entry links reuse command 1 with n set to the entry number. EntryLine(base, 2, "T", 59, false)
  // gives the anchor "2. T (0:59)" pointing at base + "/?c=1&n=2".
  const std::string link = "<a target=\"_top\" href=\"" + base + "/?c=1&n=" + std::to_string(n) + "\">" +
                           std::to_string(n) + ". " + title + " (" + Duration(seconds) + ")</a>";
  // Bold wraps the whole anchor, and each line ends with <br> and CR LF.
  return (current ? "<b>" + link + "</b>" : link) + "<br>\r\n";
}

}  // namespace remote_texts

