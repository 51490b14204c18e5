// The file layer on Windows: kernel32 file calls.
#include <windows.h>

#include "platform/files.h"

#include "base/text.h"

bool IsFolder(const std::string& path) {
  // A failed lookup gives INVALID_FILE_ATTRIBUTES, 0xFFFFFFFF, which also has the folder bit set;
  // that is why it is tested first.
  DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

bool IsReadableFile(const std::string& path) {
  // With only read sharing offered, the open fails when another handle already has write or delete
  // access or denies reading. It also fails on a folder, which CreateFile opens only with backup
  // semantics.
  HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  CloseHandle(file);
  return true;
}

bool IsMissingFile(const std::string& path) {
  // Any readable attributes mean something is at the path, whatever it is. GetLastError is read
  // right after the failing call, before another call can replace it.
  if (GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES) return false;
  const DWORD error = GetLastError();
  // Access denied or a sharing violation leave the path counted as present.
  return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

// All three sharing modes are offered, so the program's open does not stop others from writing,
// renaming or deleting the file while it reads.
InputFile::InputFile(const std::string& path)
    : handle_(reinterpret_cast<intptr_t>(CreateFileA(path.c_str(), GENERIC_READ,
                                                     FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                                     OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr))),
      openResult_(FileReadResult::Ok) {
  if (reinterpret_cast<HANDLE>(handle_) == INVALID_HANDLE_VALUE) {
    // Any error other than file or path not found, such as access denied, a sharing violation or a
    // folder, gives Failed.
    DWORD error = GetLastError();
    openResult_ = error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? FileReadResult::Missing
                                                                                 : FileReadResult::Failed;
  }
}

InputFile::~InputFile() {
  // openResult_ being Ok is what marks handle_ as a valid handle, so only then is it closed.
  if (openResult_ == FileReadResult::Ok) CloseHandle(reinterpret_cast<HANDLE>(handle_));
}

long InputFile::Read(char* buffer, std::size_t size) {
  if (openResult_ != FileReadResult::Ok) return -1;
  DWORD got = 0;
  // ReadFile takes a 32-bit count, so a request is capped at 1 GiB. Uncapped, a 4 GiB size would
  // cast to 0. The caller gets fewer bytes and asks again.
  DWORD want = static_cast<DWORD>(size < 0x40000000u ? size : 0x40000000u);
  if (!ReadFile(reinterpret_cast<HANDLE>(handle_), buffer, want, &got, nullptr)) return -1;
  // At the end of the file ReadFile succeeds with zero bytes, which becomes the 0 that marks the
  // end.
  return static_cast<long>(got);
}

NewFile::NewFile(const std::string& path)
    : handle_(reinterpret_cast<intptr_t>(CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr,
                                                     CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr))) {}

NewFile::~NewFile() {
  if (IsOpen()) CloseHandle(reinterpret_cast<HANDLE>(handle_));
}

bool NewFile::IsOpen() const { return reinterpret_cast<HANDLE>(handle_) != INVALID_HANDLE_VALUE; }

bool NewFile::Write(const std::string& bytes) {
  if (!IsOpen()) return false;
  DWORD put = 0;
  // There is one WriteFile call. A size over 4 GiB is cut by the DWORD cast and then fails the
  // count test.
  return WriteFile(reinterpret_cast<HANDLE>(handle_), bytes.data(), static_cast<DWORD>(bytes.size()), &put,
                   nullptr) &&
         put == bytes.size();
}

std::vector<std::string> FileNamesEndingWith(const std::string& folder, const std::string& extension) {
  std::vector<std::string> names;
  std::string pattern = folder;
  // A backslash is added only when missing, so "C:\dir" and "C:\dir\" both search "C:\dir\*". An
  // empty folder searches "*" in the current folder.
  if (!pattern.empty() && pattern.back() != '\\') pattern += '\\';
  WIN32_FIND_DATAA found{};
  HANDLE search = FindFirstFileA((pattern + "*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return names;
  do {
    const std::string name = found.cFileName;
    // Each found entry carries its attributes, so folders, "." and ".." among them, are skipped
    // without another lookup.
    if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0 && EndsWithIgnoringCase(name, extension))
      names.push_back(name);
  } while (FindNextFileA(search, &found));
  FindClose(search);
  return names;
}
