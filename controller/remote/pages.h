// The web remote's pages, sent piece by piece on the request's connection after the header.
// Texts from outside (titles, the host name) are escaped where they are inserted.
#pragma once
#include <string>

#include "remote/connection.h"
#include "remote/player_view.h"

// `& < > " '` as character references; every other byte unchanged.
std::string HtmlEscape(const std::string& text);

// "/": the frameset of the status page and the playlist; `hostName` goes into the title.
void SendFramesetPage(Connection& s, const std::string& hostName);
// "/Navigation": the player's state and the 22 command links to `port` of the address the
// client reached.
void SendStatusPage(Connection& s, PlayerView& player, const std::string& port);
// "/Info": the playlist from the player's playlist file, the current entry in bold.
void SendPlaylistPage(Connection& s, PlayerView& player, const std::string& port);
// The login form, with the failure note when `failed`.
void SendLoginPage(Connection& s, bool failed);
