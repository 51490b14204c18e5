// The file layer outside Windows: POSIX calls on the program's paths with slashes for backslashes.
#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include "settings/files.h"

namespace {
// Takes a copy and swaps every backslash for a slash, e.g. Lang\RusLang.lng becomes
// Lang/RusLang.lng.
std::string NativePath(std::string path) {
  std::replace(path.begin(), path.end(), '\\', '/');
  return path;
}
}  // namespace

bool IsFolder(const std::string& path) {
  struct stat info;
  return stat(NativePath(path).c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool IsReadableFile(const std::string& path) {
  std::string native = NativePath(path);
  struct stat info;
  // On POSIX a folder can be opened read-only, so it is turned away here, matching Windows, where
  // it counts as missing.
  if (stat(native.c_str(), &info) != 0 || S_ISDIR(info.st_mode)) return false;
  // No locks are checked: here a file counts as present if it can be opened for reading.
  int fd = open(native.c_str(), O_RDONLY);
  if (fd < 0) return false;
  close(fd);
  return true;
}

FileReadResult ReadWholeFile(const std::string& path, std::string& content) {
  content.clear();
  int fd = open(NativePath(path).c_str(), O_RDONLY);
  // Only ENOENT and ENOTDIR mean absent; EACCES and the like give Failed. A folder opens and then
  // fails in read, which also gives Failed.
  if (fd < 0) return errno == ENOENT || errno == ENOTDIR ? FileReadResult::Missing : FileReadResult::Failed;
  char chunk[65536];
  for (;;) {
    ssize_t got = read(fd, chunk, sizeof chunk);
    if (got < 0) {
      // A read cut short by a signal is retried.
      if (errno == EINTR) continue;
      close(fd);
      // Partial content is dropped, so a failed read never passes for a short file.
      content.clear();
      return FileReadResult::Failed;
    }
    if (got == 0) break;
    content.append(chunk, static_cast<size_t>(got));
  }
  close(fd);
  return FileReadResult::Ok;
}

NewFile::NewFile(const std::string& path)
    : handle_(open(NativePath(path).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644)) {}

NewFile::~NewFile() {
  if (handle_ >= 0) close(static_cast<int>(handle_));
}

bool NewFile::IsOpen() const { return handle_ >= 0; }

bool NewFile::Write(const std::string& bytes) {
  if (handle_ < 0) return false;
  size_t done = 0;
  // write may take fewer bytes than asked, so the loop resumes at the first unwritten byte until
  // all are out.
  while (done < bytes.size()) {
    ssize_t put = write(static_cast<int>(handle_), bytes.data() + done, bytes.size() - done);
    if (put < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<size_t>(put);
  }
  return true;
}
