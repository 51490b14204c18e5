// The portable INI reader and writer. It follows the rules of the Windows profile functions:
// names found regardless of case, values trimmed and unquoted, at most 2047 characters; a write
// touches only the line of its key (or adds one), and every other byte of the file stays.
#include <mutex>
#include <vector>

#include "platform/files.h"
#include "settings/ini_backends.h"
#include "base/text.h"

namespace {
constexpr size_t kMaxValue = 2047;
const char kLineEnd[] = "\r\n";

// Reads and writes of every store in the process go one at a time, so that a read never sees
// a file half rewritten by another thread.
std::mutex& FileLock() {
  static std::mutex lock;
  return lock;
}

bool SameName(const std::string& a, const std::string& b) { return LowerCaseText(a) == LowerCaseText(b); }

// One line of the file: its text and its own line end ("\r\n", "\n" or none on the last line).
struct Line {
  std::string text;
  std::string end;
};

std::vector<Line> SplitLines(const std::string& content) {
  std::vector<Line> lines;
  size_t start = 0;
  while (start < content.size()) {
    size_t nl = content.find('\n', start);
    if (nl == std::string::npos) {
      lines.push_back({content.substr(start), ""});
      break;
    }
    size_t textEnd = nl > start && content[nl - 1] == '\r' ? nl - 1 : nl;
    lines.push_back({content.substr(start, textEnd - start), content.substr(textEnd, nl + 1 - textEnd)});
    start = nl + 1;
  }
  return lines;
}

std::string JoinLines(const std::vector<Line>& lines) {
  std::string content;
  for (const Line& line : lines) content += line.text + line.end;
  return content;
}

// "[name]" gives true and the name; anything else (a key, a comment, junk) false.
bool SectionName(const Line& line, std::string& name) {
  std::string text(TrimBlanks(line.text));
  if (text.empty() || text[0] != '[') return false;
  size_t close = text.find(']');
  if (close == std::string::npos) return false;
  name = TrimBlanks(std::string_view(text).substr(1, close - 1));
  return true;
}

// "key=value" gives true with the trimmed key and the raw value; comments and junk false.
bool KeyLine(const Line& line, std::string& key, std::string& value) {
  std::string text(TrimBlanks(line.text));
  if (text.empty() || text[0] == ';' || text[0] == '[') return false;
  size_t eq = text.find('=');
  if (eq == std::string::npos) return false;
  key = TrimBlanks(std::string_view(text).substr(0, eq));
  value = text.substr(eq + 1);
  return !key.empty();
}

std::string CleanValue(const std::string& raw) {
  std::string value(TrimBlanks(raw));
  if (value.size() >= 2 && (value[0] == '"' || value[0] == '\'') && value.back() == value[0])
    value = value.substr(1, value.size() - 2);
  if (value.size() > kMaxValue) value.resize(kMaxValue);
  return value;
}

// Where a section is: the index of its header line and one past its last line.
struct SectionSpan {
  size_t header = 0;
  size_t end = 0;
  bool found = false;
};

SectionSpan FindSection(const std::vector<Line>& lines, const std::string& section) {
  SectionSpan span;
  std::string name;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (!SectionName(lines[i], name)) continue;
    if (span.found) {
      span.end = i;
      return span;
    }
    if (SameName(name, section)) {
      span.header = i;
      span.found = true;
    }
  }
  span.end = lines.size();
  return span;
}

// Index of the key's line inside the section, or lines.size() when it has none.
// The key's name as the file spells it and its raw value come with it.
size_t FindKey(const std::vector<Line>& lines, const SectionSpan& span, const std::string& key,
               std::string& spelled, std::string& raw) {
  for (size_t i = span.header + 1; i < span.end; ++i)
    if (KeyLine(lines[i], spelled, raw) && SameName(spelled, key)) return i;
  return lines.size();
}

class PortableIniBackend : public IniBackend {
 public:
  explicit PortableIniBackend(const std::string& fileName) : fileName_(fileName) {}

  std::string Read(const std::string& section, const std::string& key, const std::string& fallback) override {
    std::lock_guard<std::mutex> hold(FileLock());
    std::string content;
    if (ReadWholeFile(fileName_, content) != FileReadResult::Ok) return fallback;
    std::vector<Line> lines = SplitLines(content);
    SectionSpan span = FindSection(lines, section);
    if (!span.found) return fallback;
    std::string spelled, raw;
    if (FindKey(lines, span, key, spelled, raw) == lines.size()) return fallback;
    return CleanValue(raw);
  }

  void Write(const std::string& section, const std::string& key, const std::string& value) override {
    std::lock_guard<std::mutex> hold(FileLock());
    std::string content;
    // A file that exists but cannot be read is left alone: rewriting it would lose its lines.
    if (ReadWholeFile(fileName_, content) == FileReadResult::Failed) return;
    std::vector<Line> lines = SplitLines(content);
    const Line entry{key + "=" + value, kLineEnd};
    SectionSpan span = FindSection(lines, section);
    if (span.found) {
      std::string spelled, raw;
      size_t at = FindKey(lines, span, key, spelled, raw);
      if (at < lines.size()) {
        lines[at] = {spelled + "=" + value, kLineEnd};  // the key keeps the file's spelling
      } else {
        // After the section's last line that is not blank, so blank separators stay before the next one.
        size_t insert = span.end;
        while (insert > span.header + 1 && TrimBlanks(lines[insert - 1].text).empty()) --insert;
        if (lines[insert - 1].end.empty()) lines[insert - 1].end = kLineEnd;
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(insert), entry);
      }
    } else {
      // Straight after the last line, as the system's profile functions add a section.
      if (!lines.empty() && lines.back().end.empty()) lines.back().end = kLineEnd;
      lines.push_back({"[" + section + "]", kLineEnd});
      lines.push_back(entry);
    }
    NewFile file(fileName_);
    file.Write(JoinLines(lines));
  }

  void Flush() override {}  // every write is on disk when Write returns

 private:
  std::string fileName_;
};
}  // namespace

std::unique_ptr<IniBackend> MakePortableIniBackend(const std::string& fileName) {
  return std::make_unique<PortableIniBackend>(fileName);
}
