// Any playlist file: every entry's title is one line without its line end, and the page
// around the entries ends normally.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "remote/m3u.h"
#include "remote/pages.h"
#include "remote/player_snapshot.h"
#include "remote_doubles.h"

namespace {
void Check(bool condition) {
  if (!condition) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string content(reinterpret_cast<const char*>(data), size);
  size_t entries = 0;
  ForEachM3uEntry(content, [&](const M3uEntry& entry) {
    ++entries;
    Check(entry.title.find('\n') == std::string::npos);
    Check(!M3uDuration(entry.seconds).empty());
    return true;
  });
  Check(entries <= size / 7);

  remote_test::PlayerViewDouble player;
  const std::string empty = PlaylistPage(TakePlaylist(player), "http://h:80");
  player.playlist = content;
  const std::string page = PlaylistPage(TakePlaylist(player), "http://h:80");
  const std::string end = "</body></html>";
  Check(page.size() >= end.size() && page.compare(page.size() - end.size(), end.size(), end) == 0);
  // Outside text never opens a tag of its own: every "<" in the page is one of the page's own.
  // Each entry adds its link and line break, and the first (the current one) its bold.
  auto tags = [](const std::string& page) {
    size_t n = 0;
    for (char c : page) n += c == '<';
    return n;
  };
  Check(tags(page) == tags(empty) + 3 * entries + (entries > 0 ? 2 : 0));
  return 0;
}
