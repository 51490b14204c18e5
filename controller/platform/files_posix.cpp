// The file layer outside Windows: POSIX calls on the program's paths with slashes for backslashes.
#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include "platform/files.h"

#include "base/text.h"

namespace {
// Only the separators change: "a\b\c.ini" becomes "a/b/c.ini". Any other Windows path form passes
// through as it is.
std::string NativePath(std::string path) {
  std::replace(path.begin(), path.end(), '\\', '/');
  return path;
}
}  // namespace

bool IsFolder(const std::string& path) {
  struct stat info;
  // stat follows symbolic links, so a link to a folder counts as a folder.
  return stat(NativePath(path).c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool IsReadableFile(const std::string& path) {
  std::string native = NativePath(path);
  struct stat info;
  // Folders are turned away before the open, because a read-only open of a folder succeeds here
  // where Windows refuses it.
  if (stat(native.c_str(), &info) != 0 || S_ISDIR(info.st_mode)) return false;
  // POSIX has no share modes, so this open tests only existence and permission.
  int fd = open(native.c_str(), O_RDONLY);
  if (fd < 0) return false;
  close(fd);
  return true;
}

bool IsMissingFile(const std::string& path) {
  struct stat info;
  // errno is read only after stat has failed, when it holds stat's reason. ENOTDIR, a path running
  // through something that is not a folder, counts as missing.
  return stat(NativePath(path).c_str(), &info) != 0 && (errno == ENOENT || errno == ENOTDIR);
}

InputFile::InputFile(const std::string& path)
    : handle_(open(NativePath(path).c_str(), O_RDONLY)), openResult_(FileReadResult::Ok) {
  if (handle_ < 0) {
    openResult_ = errno == ENOENT || errno == ENOTDIR ? FileReadResult::Missing : FileReadResult::Failed;
    return;
  }
  // Windows refuses to open a folder as a file; here the open succeeds and the read fails.
  struct stat info;
  if (fstat(static_cast<int>(handle_), &info) != 0 || S_ISDIR(info.st_mode)) {
    close(static_cast<int>(handle_));
    handle_ = -1;
    openResult_ = FileReadResult::Failed;
  }
}

InputFile::~InputFile() {
  if (handle_ >= 0) close(static_cast<int>(handle_));
}

long InputFile::Read(char* buffer, std::size_t size) {
  if (handle_ < 0) return -1;
  for (;;) {
    // A read that a signal interrupts before any byte arrives is retried instead of being reported
    // as an error.
    ssize_t got = read(static_cast<int>(handle_), buffer, size);
    if (got >= 0) return static_cast<long>(got);
    if (errno != EINTR) return -1;
  }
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
  // write may take fewer bytes than offered, so the loop moves on by what was written until every
  // byte is out. An interrupted write is tried again.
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

std::vector<std::string> FileNamesEndingWith(const std::string& folder, const std::string& extension) {
  std::vector<std::string> names;
  DIR* listing = opendir(NativePath(folder).c_str());
  if (!listing) return names;
  while (const dirent* entry = readdir(listing)) {
    const std::string name = entry->d_name;
    if (!EndsWithIgnoringCase(name, extension)) continue;
    // The name is joined with a backslash because IsFolder converts the program's path again.
    // Since IsFolder uses stat, a link to a folder is left out too.
    if (IsFolder(folder + "\\" + name)) continue;
    names.push_back(name);
  }
  closedir(listing);
  return names;
}
