// The file-system layer under the settings code. Paths are the program's own: folders are
// separated by backslashes; outside Windows the layer turns them into slashes.
#pragma once
#include <cstdint>
#include <string>

// True when the path's attributes can be read and mark a folder.
bool IsFolder(const std::string& path);
// The program's test for an existing file: it can be opened for reading with read sharing.
// A folder, or a file another program holds open without read sharing, counts as missing.
bool IsReadableFile(const std::string& path);

enum class FileReadResult { Ok, Missing, Failed };
// Reads the whole file into `content`. Missing: there is no such file (or folder on its path);
// Failed: it exists but cannot be read (a folder, locked, no permission).
FileReadResult ReadWholeFile(const std::string& path, std::string& content);

// A file created for writing, replacing any file of that name (CREATE_ALWAYS, no sharing);
// closed on destruction.
class NewFile {
 public:
  explicit NewFile(const std::string& path);
  ~NewFile();
  NewFile(const NewFile&) = delete;
  NewFile& operator=(const NewFile&) = delete;
  bool IsOpen() const;
  // One write of exactly these bytes; false when not all were written.
  bool Write(const std::string& bytes);

 private:
  intptr_t handle_;
};
