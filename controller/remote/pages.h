// The web remote's pages, each the text that follows the response header. Texts from outside
// (titles, the host name) are escaped where they are inserted.
#pragma once
#include <string>
#include <vector>

#include "remote/player_snapshot.h"
#include "remote/player_view.h"

// `& < > " '` as character references; every other byte unchanged.
std::string HtmlEscape(const std::string& text);

// "/": the frameset of the status page and the playlist; `hostName` goes into the title.
std::string FramesetPage(const std::string& hostName);
// "/Navigation": the player's state and a link for each command, to `base` ("http://address:port",
// the address the client reached).
std::string StatusPage(const PlayerSnapshot& player, const std::vector<RemoteCommand>& commands,
                       const std::string& base);
// "/Info": the playlist from the player's playlist file, the current entry in bold; links to
// `base`. Bounded as player_view.h says; a shortened list ends with a note saying so.
std::string PlaylistPage(const PlaylistSnapshot& playlist, const std::string& base);
// The login form, with the failure note when `failed`.
std::string LoginPage(bool failed);
// Sends the whole window (not the frame that received it) back to "/".
std::string RedirectPage();
