// The optional journal: one line per message and plug-in call, written through at once so
// that a test can read it while the player runs.
#pragma once
#include <windows.h>

#include <string>

namespace tp {

class Journal {
 public:
  Journal() = default;
  ~Journal();
  Journal(const Journal&) = delete;
  Journal& operator=(const Journal&) = delete;

  // Appends to `path` (created when missing); false when it cannot be opened.
  bool Open(const std::string& path);
  bool IsOpen() const { return file_ != INVALID_HANDLE_VALUE; }
  // Writes the tick count (ms), a blank, `text` and CR LF; does nothing when not open.
  void Write(const std::string& text);
  // "WM_COMMAND wParam lParam" or "WM_USER wParam lParam", both as signed numbers.
  void WriteMessage(const char* kind, WPARAM wParam, LPARAM lParam);

 private:
  HANDLE file_ = INVALID_HANDLE_VALUE;
};

}  // namespace tp
