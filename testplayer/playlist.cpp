/*
 * Converts playlists to and from .m3u text and packs their titles and file names into one block of
 * memory for other processes. ParseM3u cuts the text into lines with Lines, keeps each #EXTINF
 * line pending until the next file line takes its length and title, and falls back to
 * TitleFromFile when no title was given. FormatM3u writes entries back with FormatM3uEntry.
 * TrackTexts stores offsets while it fills its block, and Title and File turn an index into an
 * address inside that block.
 */
#include "playlist.h"

#include <cctype>
#include <cstdlib>

namespace tp {

std::vector<Track> DemoPlaylist() {
  return {
      {"Quorlin Demo Band - Opening Theme", "C:\\Music\\Demo\\01 Opening Theme.mp3", 42},
      {"Quorlin Demo Band - Slow Tram", "C:\\Music\\Demo\\02 Slow Tram.mp3", 185},
      {"Quorlin Demo Band - Minute Less", "C:\\Music\\Demo\\03 Minute Less.ogg", 59},
      {"Quorlin Demo Band - Ten Flat", "C:\\Music\\Demo\\04 Ten Flat.mp3", 600},
      {"Demo Radio (stream)", "http://radio.example.invalid:8000/stream", -1},
  };
}

namespace {

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  // A UTF-8 byte-order mark before the first line is not part of it.
  if (text.compare(0, 3, "\xEF\xBB\xBF") == 0) start = 3;
  // Using <= keeps a last line that has no newline. A trailing newline adds one more empty line,
  // and empty text gives one empty line: "a\r\nb\n" gives "a", "b", "". ParseM3u skips the empty
  // ones.
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

bool StartsWith(const std::string& text, const char* prefix) {
  return text.compare(0, std::char_traits<char>::length(prefix), prefix) == 0;
}

}  // namespace

std::vector<Track> ParseM3u(const std::string& text) {
  std::vector<Track> tracks;
  bool haveInfo = false;
  Track info;
  for (const std::string& line : Lines(text)) {
    if (line.empty()) continue;
    if (StartsWith(line, "#EXTINF:")) {
      size_t comma = line.find(',');
      // The length text runs from after the prefix up to the first comma: "#EXTINF:185,Song" has
      // its comma at 11 and gives "185". Later commas stay in the title.
      std::string lengthText = line.substr(8, comma == std::string::npos ? std::string::npos : comma - 8);
      char* end = nullptr;
      // strtol skips leading blanks and takes a sign, so "-1" marks a stream. When no digit is
      // read, end stays at the start and the length keeps kDefaultLengthSeconds: "#EXTINF:abc,T"
      // gives 180.
      long length = std::strtol(lengthText.c_str(), &end, 10);
      // Resetting here stops an earlier #EXTINF's title or length from reaching this entry, and a
      // second #EXTINF before a file line replaces the first.
      info = Track{};
      if (end != lengthText.c_str()) info.lengthSeconds = static_cast<int>(length);
      if (comma != std::string::npos) info.title = line.substr(comma + 1);
      haveInfo = true;
      continue;
    }
    // Other "#" lines, such as "#EXTM3U", leave a pending #EXTINF in place for the next file line.
    if (line[0] == '#') continue;
    Track track = haveInfo ? info : Track{};
    track.file = line;
    // The title is empty with no #EXTINF, with no comma after it, or with nothing after the comma.
    // The file name then supplies it.
    if (track.title.empty()) track.title = TitleFromFile(line);
    tracks.push_back(track);
    haveInfo = false;
  }
  return tracks;
}

std::string FormatM3u(const std::vector<Track>& tracks) {
  std::string text = "#EXTM3U\r\n";
  for (const Track& track : tracks) text += FormatM3uEntry(track);
  return text;
}

std::string FormatM3uEntry(const Track& track) {
  return "#EXTINF:" + std::to_string(track.lengthSeconds) + "," + track.title + "\r\n" + track.file + "\r\n";
}

// Both separators are searched, so "C:/a\\b.mp3" gives "b".
std::string TitleFromFile(const std::string& file) {
  size_t slash = file.find_last_of("\\/");
  std::string name = slash == std::string::npos ? file : file.substr(slash + 1);
  size_t dot = name.rfind('.');
  // dot > 0 keeps a name that only starts with a dot, such as ".ogg", whole. "x.tar.mp3" loses
  // only ".mp3".
  if (dot != std::string::npos && dot > 0) name.erase(dot);
  return name;
}

bool IsTrackFile(const std::string& name) {
  static const char* const kExtensions[] = {"mp3", "mp2", "ogg", "wav", "flac", "wma",
                                            "m4a", "aac", "mid", "mod", "cda"};
  size_t dot = name.rfind('.');
  if (dot == std::string::npos) return false;
  std::string extension;
  // The extension is lowercased, so "SONG.MP3" counts. "song." gives an empty extension and is
  // rejected.
  for (char c : name.substr(dot + 1)) extension += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const char* known : kExtensions)
    if (extension == known) return true;
  return false;
}

// For one track {"A", "x.mp3"} the block is "A\0x.mp3\0" followed by kReadSize zeros, with a title
// offset of 0 and a file offset of 2.
TrackTexts::TrackTexts(const std::vector<Track>& tracks) {
  // Offsets rather than pointers are kept because block_ may reallocate as it grows. Each offset
  // is taken before its text is appended.
  auto add = [this](const std::string& text) {
    size_t at = block_.size();
    block_.insert(block_.end(), text.begin(), text.end());
    block_.push_back('\0');
    return at;
  };
  for (const Track& track : tracks) {
    titles_.push_back(add(track.title));
    files_.push_back(add(track.file));
  }
  // This is the last growth of block_, so the addresses that Title and File return stay fixed from
  // here on.
  block_.resize(block_.size() + kReadSize, '\0');
}

const char* TrackTexts::Title(int index) const {
  // Negative indexes are checked before the cast, since a cast alone would turn them into huge
  // values.
  if (index < 0 || static_cast<size_t>(index) >= titles_.size()) return nullptr;
  return block_.data() + titles_[index];
}

const char* TrackTexts::File(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= files_.size()) return nullptr;
  return block_.data() + files_[index];
}

}  // namespace tp
