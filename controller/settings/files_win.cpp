// The file layer on Windows: kernel32 file calls.
#include <windows.h>

#include "settings/files.h"

bool IsFolder(const std::string& path) {
  // INVALID_FILE_ATTRIBUTES covers a missing path and one that cannot be queried; both count as
  // not a folder.
  DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

bool IsReadableFile(const std::string& path) {
  // Offering only read sharing makes the open fail while another program holds the file for
  // writing. CreateFileA also fails on a folder without backup semantics, so both count as
  // missing.
  HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  CloseHandle(file);
  return true;
}

FileReadResult ReadWholeFile(const std::string& path, std::string& content) {
  content.clear();
  // Write sharing is offered here, unlike the stricter IsReadableFile test, so a file another
  // handle has open for writing can still be read.
  HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    DWORD error = GetLastError();
    // Only these two errors mean absent. Access denied, a sharing clash or a folder give Failed.
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? FileReadResult::Missing
                                                                           : FileReadResult::Failed;
  }
  char chunk[65536];
  for (;;) {
    DWORD got = 0;
    // ReadFile succeeds with zero bytes at end of file, and that zero ends the loop.
    if (!ReadFile(file, chunk, sizeof chunk, &got, nullptr)) {
      CloseHandle(file);
      // Partial content is discarded, so a failed read never looks like a short file.
      content.clear();
      return FileReadResult::Failed;
    }
    if (got == 0) break;
    content.append(chunk, got);
  }
  CloseHandle(file);
  return FileReadResult::Ok;
}

// CREATE_ALWAYS truncates an existing file. With no sharing, every other open of the file fails
// until this object is destroyed.
NewFile::NewFile(const std::string& path)
    : handle_(reinterpret_cast<intptr_t>(CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr,
                                                     CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr))) {}

NewFile::~NewFile() {
  if (IsOpen()) CloseHandle(reinterpret_cast<HANDLE>(handle_));
}

// CreateFileA signals failure with INVALID_HANDLE_VALUE, not null, and the intptr_t keeps that
// value unchanged.
bool NewFile::IsOpen() const { return reinterpret_cast<HANDLE>(handle_) != INVALID_HANDLE_VALUE; }

bool NewFile::Write(const std::string& bytes) {
  if (!IsOpen()) return false;
  DWORD put = 0;
  // A single WriteFile call: a partial write returns false and is not retried.
  return WriteFile(reinterpret_cast<HANDLE>(handle_), bytes.data(), static_cast<DWORD>(bytes.size()), &put,
                   nullptr) &&
         put == bytes.size();
}
