// File work of the substitute player: its folder, its playlist sources, the files it writes.
#pragma once
#include <string>
#include <vector>

#include "playlist.h"

namespace tp {

// Folder of the running program, ending with a backslash.
std::string ProgramFolder();

// The tracks of an .m3u file or of a folder's track files (by name); false with `problem`
// set when the path is neither.
bool LoadPlaylist(const std::string& path, std::vector<Track>& tracks, std::string& problem);

// Replaces the file's contents; false when it cannot be written completely.
bool WriteWholeFile(const std::string& path, const std::string& content);
// Adds `content` at the end, creating the file with `header` first when it is missing.
bool AppendToFile(const std::string& path, const std::string& header, const std::string& content);

}  // namespace tp
