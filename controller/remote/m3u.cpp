/*
 * Walks playlist text line by line and hands each "#EXTINF" line, parsed by ParseExtinf, to the
 * caller's callback.
 */
#include "remote/m3u.h"

#include "base/text.h"

namespace {

M3uEntry ParseExtinf(const std::string& line) {
  // "#EXTINF:" is eight characters; the number starts at the ninth.
  M3uEntry entry;
  std::size_t comma = line.find(',');
  if (comma == std::string::npos) {
    entry.title = line;
    return entry;
  }
  // "#EXTINF:185,Song" gives 185 seconds and the title "Song". With the comma at or before the
  // eighth character, the length stays 0.
  if (comma > 8) entry.seconds = TextToIntLoose(line.substr(8, comma - 8));
  entry.title = line.substr(comma + 1);
  return entry;
}

}  // namespace

void ForEachM3uEntry(const std::string& content, const std::function<bool(const M3uEntry&)>& entry) {
  std::size_t start = 0;
  while (start < content.size()) {
    std::size_t end = content.find('\n', start);
    std::size_t next = end == std::string::npos ? content.size() : end + 1;
    if (end == std::string::npos) end = content.size();
    if (end > start && content[end - 1] == '\r') --end;
    if (content.compare(start, 7, "#EXTINF") == 0 && end - start >= 7 &&
        !entry(ParseExtinf(content.substr(start, end - start))))
      return;
    start = next;
  }
}

std::string M3uDuration(int32_t seconds) {
  // 185 gives "3" and "05", so "3:05".
  std::string rest = std::to_string(seconds % 60);
  if (rest.size() < 2) rest = "0" + rest;
  return std::to_string(seconds / 60) + ":" + rest;
}
