// The reading helpers over InputFile, the same on every system.
#include "platform/files.h"

#include <algorithm>

namespace {
constexpr std::size_t kChunk = 65536;
}  // namespace

FileReadResult ReadFileHead(const std::string& path, std::size_t maxBytes, std::string& content, bool& cut) {
  content.clear();
  cut = false;
  InputFile file(path);
  if (file.OpenResult() != FileReadResult::Ok) return file.OpenResult();
  char chunk[kChunk];
  for (;;) {
    // One byte past the bound tells a file of exactly `maxBytes` from a longer one.
    std::size_t room = maxBytes - content.size() + 1;
    long got = file.Read(chunk, std::min(room, sizeof chunk));
    if (got < 0) {
      content.clear();
      return FileReadResult::Failed;
    }
    if (got == 0) return FileReadResult::Ok;
    content.append(chunk, static_cast<std::size_t>(got));
    if (content.size() > maxBytes) {
      content.resize(maxBytes);
      cut = true;
      return FileReadResult::Ok;
    }
  }
}

FileReadResult ReadWholeFile(const std::string& path, std::string& content) {
  bool cut = false;
  return ReadFileHead(path, content.max_size() - 1, content, cut);
}

bool LineReader::Fill() {
  if (ended_) return false;
  chunk_.resize(kChunk);
  long got = file_.Read(&chunk_[0], chunk_.size());
  if (got <= 0) {
    failed_ = got < 0;
    ended_ = true;
    chunk_.clear();
    at_ = 0;
    return false;
  }
  chunk_.resize(static_cast<std::size_t>(got));
  at_ = 0;
  return true;
}

bool LineReader::Next(std::string& line) {
  line.clear();
  bool any = false;  // something of this line was read, if only its LF
  bool cut = false;  // a CR at the end of a shortened line is not the one before its LF
  for (;;) {
    if (at_ >= chunk_.size() && !Fill()) {
      if (failed_) return false;
      break;
    }
    any = true;
    std::size_t end = chunk_.find('\n', at_);
    std::size_t stop = end == std::string::npos ? chunk_.size() : end;
    std::size_t take = std::min(stop - at_, maxLine_ - std::min(line.size(), maxLine_));
    cut = cut || take < stop - at_;
    line.append(chunk_, at_, take);
    at_ = stop;
    if (end != std::string::npos) {
      ++at_;
      break;
    }
  }
  if (!cut && !line.empty() && line.back() == '\r') line.pop_back();
  return any;
}
