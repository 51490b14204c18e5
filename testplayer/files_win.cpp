/*
 * Finds the program's folder, turns a playlist path into tracks, and writes files either whole or
 * by appending. A folder path gives its track files sorted by name, each with the default length;
 * any other path is read in 4 KiB chunks into one string and handed to ParseM3u. Both writers
 * return true only when every byte was written and the handle closed.
 */
#include "files_win.h"

#include <windows.h>

#include <algorithm>

namespace tp {

std::string ProgramFolder() {
  char path[MAX_PATH];
  DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
  // When the path fills the whole buffer, the name is not used and the folder comes out empty. A
  // path with no backslash also gives "", because npos + 1 wraps to 0.
  std::string folder(path, length < MAX_PATH ? length : 0);
  return folder.substr(0, folder.find_last_of('\\') + 1);
}

namespace {

bool ReadWholeFile(const std::string& path, std::string& content) {
  HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  content.clear();
  char buffer[4096];
  DWORD got = 0;
  bool ok = true;
  while ((ok = ReadFile(file, buffer, sizeof buffer, &got, nullptr) != 0) && got > 0) content.append(buffer, got);
  CloseHandle(file);
  return ok;
}

std::vector<Track> FolderTracks(std::string folder) {
  // Adds a separator so that "*" and the found names join onto the folder. LoadPlaylist only calls
  // this for an existing directory, so `folder` is never empty here.
  if (folder.back() != '\\' && folder.back() != '/') folder += '\\';
  std::vector<std::string> names;
  WIN32_FIND_DATAA found;
  HANDLE search = FindFirstFileA((folder + "*").c_str(), &found);
  if (search != INVALID_HANDLE_VALUE) {
    do {
      if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && IsTrackFile(found.cFileName))
        names.push_back(found.cFileName);
    } while (FindNextFileA(search, &found));
    FindClose(search);
  }
  // The sort is by byte, so "10 x" comes before "2 x" and capitals before small letters.
  std::sort(names.begin(), names.end());
  std::vector<Track> tracks;
  for (const std::string& name : names) tracks.push_back({TitleFromFile(name), folder + name, kDefaultLengthSeconds});
  return tracks;
}

bool WriteAll(HANDLE file, const std::string& content) {
  DWORD written = 0;
  return WriteFile(file, content.data(), static_cast<DWORD>(content.size()), &written, nullptr) &&
         written == content.size();
}

}  // namespace

bool LoadPlaylist(const std::string& path, std::vector<Track>& tracks, std::string& problem) {
  DWORD attributes = GetFileAttributesA(path.c_str());
  // Only an existing directory takes this branch. A missing path falls through to reading, and
  // that failure is what sets `problem`.
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
    tracks = FolderTracks(path);
    return true;
  }
  std::string content;
  if (!ReadWholeFile(path, content)) {
    problem = "Playlist not found: " + path;
    return false;
  }
  tracks = ParseM3u(content);
  return true;
}

bool WriteWholeFile(const std::string& path, const std::string& content) {
  HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  bool ok = WriteAll(file, content);
  // The handle is closed even when the write failed; either failure makes the result false.
  return CloseHandle(file) && ok;
}

bool AppendToFile(const std::string& path, const std::string& header, const std::string& content) {
  HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  // With OPEN_ALWAYS, ERROR_ALREADY_EXISTS means the file was already there. It must be read
  // straight after CreateFileA, before any other call can change it. Only a newly created file
  // gets `header` first.
  bool created = GetLastError() != ERROR_ALREADY_EXISTS;
  bool ok = SetFilePointer(file, 0, nullptr, FILE_END) != INVALID_SET_FILE_POINTER &&
            (!created || WriteAll(file, header)) && WriteAll(file, content);
  return CloseHandle(file) && ok;
}

}  // namespace tp
