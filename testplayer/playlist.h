// The substitute player's playlist: entries, the .m3u format it reads and writes, the
// built-in demo list, and the block of texts whose addresses it hands to other processes.
#pragma once
#include <string>
#include <vector>

namespace tp {

// Length given to entries whose length is not known from a playlist line (files of a folder,
// .m3u entries without an #EXTINF line): there is no decoder to measure them.
constexpr int kDefaultLengthSeconds = 180;

struct Track {
  std::string title;
  std::string file;
  int lengthSeconds = kDefaultLengthSeconds;  // -1: a stream, no length
};

std::vector<Track> DemoPlaylist();

// Entries of an .m3u text: "#EXTINF:" length "," title lines give the next file line its
// length and title; other "#" lines are skipped; a file without one gets kDefaultLengthSeconds
// and its name as title.
std::vector<Track> ParseM3u(const std::string& text);

// The playlist file the player writes on request: "#EXTM3U", then FormatM3uEntry of each entry.
std::string FormatM3u(const std::vector<Track>& tracks);
// "#EXTINF:" length "," title, CR LF, the file name, CR LF.
std::string FormatM3uEntry(const Track& track);

// File name without its folder and extension: "C:\a\b.mp3" gives "b".
std::string TitleFromFile(const std::string& file);

// Whether a folder's file counts as a track (by its extension, any case).
bool IsTrackFile(const std::string& name);

// Every title and file name, zero-terminated, in one block of memory that stays put while the
// object lives. Readers in other processes copy a fixed 8192 bytes from each address, so the
// block ends with that many zero bytes: every copy stays inside memory this process owns.
class TrackTexts {
 public:
  static constexpr size_t kReadSize = 8192;

  explicit TrackTexts(const std::vector<Track>& tracks);
  TrackTexts(const TrackTexts&) = delete;
  TrackTexts& operator=(const TrackTexts&) = delete;

  // Null for an index outside the playlist.
  const char* Title(int index) const;
  const char* File(int index) const;
  const char* BlockEnd() const { return block_.data() + block_.size(); }

 private:
  std::vector<char> block_;
  std::vector<size_t> titles_;
  std::vector<size_t> files_;
};

}  // namespace tp
