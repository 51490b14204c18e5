// The player's playlist file, winamp.m3u: each "#EXTINF" line is one entry, its length in
// seconds between the colon and the first comma and its title after that comma.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

struct M3uEntry {
  int32_t seconds = 0;
  std::string title;
};

// Calls `entry` for each line of `content` whose first seven characters are "#EXTINF", in
// order, until it answers false. A line ends at LF, with or without a CR before it (the player
// writes CR LF), so no line end is ever part of a title. Other lines are skipped.
void ForEachM3uEntry(const std::string& content, const std::function<bool(const M3uEntry&)>& entry);

// The entry's length as the page shows it: minutes, ":", seconds to two digits ("3:05");
// division truncates toward zero, so -1 reads "0:-1".
std::string M3uDuration(int32_t seconds);
