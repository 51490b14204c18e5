// The web remote's pages, sent piece by piece on the request's connection after the header.
// Texts from outside (titles, the host name) are escaped where they are inserted.
#pragma once
#include <cstddef>
#include <cstdint>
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
// Bounded whatever the file holds: the view reads at most kPlaylistFileLimit bytes of it, and
// the page lists at most kPlaylistEntryLimit entries and about kPlaylistPageLimit bytes of them,
// each title cut at kPlaylistTitleLimit bytes; a shortened list ends with a note saying so.
constexpr std::size_t kPlaylistFileLimit = 16u << 20;
constexpr int64_t kPlaylistEntryLimit = 50000;
constexpr std::size_t kPlaylistPageLimit = 16u << 20;
constexpr std::size_t kPlaylistTitleLimit = 1024;
void SendPlaylistPage(Connection& s, PlayerView& player, const std::string& port);
// The login form, with the failure note when `failed`.
void SendLoginPage(Connection& s, bool failed);
