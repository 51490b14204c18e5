/*
 * Keeps one handle to the journal for the life of the Journal object. Each Write seeks to the end
 * before writing, so lines from another copy that has the same file open are added after its lines
 * rather than over them. Write results are not checked.
 */
#include "journal_win.h"

#include <cstdio>

namespace tp {

Journal::~Journal() {
  if (IsOpen()) CloseHandle(file_);
}

bool Journal::Open(const std::string& path) {
  // Others may read, and a restarted copy may append, while this one has it open.
  file_ = CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                      nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  return IsOpen();
}

void Journal::Write(const std::string& text) {
  if (!IsOpen()) return;
  std::string line = std::to_string(GetTickCount()) + " " + text + "\r\n";
  DWORD written = 0;
  SetFilePointer(file_, 0, nullptr, FILE_END);
  WriteFile(file_, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
}

void Journal::WriteMessage(const char* kind, WPARAM wParam, LPARAM lParam) {
  char text[96];
  // wParam goes through LONG so that both numbers print as signed 32-bit values, matching lParam.
  std::snprintf(text, sizeof text, "%s %ld %ld", kind, static_cast<long>(static_cast<LONG>(wParam)),
                static_cast<long>(lParam));
  Write(text);
}

}  // namespace tp
