// The file-system layer under the settings code. Paths are the program's own: folders are
// separated by backslashes; outside Windows the layer turns them into slashes.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// True when the path's attributes can be read and mark a folder.
bool IsFolder(const std::string& path);
// The program's test for an existing file: it can be opened for reading with read sharing.
// A folder, or a file another program holds open without read sharing, counts as missing.
bool IsReadableFile(const std::string& path);
// True only when the system says there is no such file (or no folder on its path): a file
// that is there but held or refused is not missing.
bool IsMissingFile(const std::string& path);

// The names (without folder) of the files in `folder` whose names end with `extension`, the
// case ignored, in no particular order; empty when the folder cannot be read. Subfolders are
// left out.
std::vector<std::string> FileNamesEndingWith(const std::string& folder, const std::string& extension);

enum class FileReadResult { Ok, Missing, Failed };

// A file opened for reading. Others may read, write, rename or delete it meanwhile (a user
// editing a file the program is reading must not be refused); closed on destruction.
class InputFile {
 public:
  explicit InputFile(const std::string& path);
  ~InputFile();
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;
  // Ok when open. Missing: there is no such file (or folder on its path); Failed: it exists
  // but cannot be opened (a folder, locked, no permission).
  FileReadResult OpenResult() const { return openResult_; }
  // Reads up to `size` bytes: the count read, 0 at the end of the file, -1 on an error.
  long Read(char* buffer, std::size_t size);

 private:
  intptr_t handle_;
  FileReadResult openResult_;
};

// Reads the whole file into `content` (empty unless Ok). Failed also when a read fails.
FileReadResult ReadWholeFile(const std::string& path, std::string& content);
// The same for at most the first `maxBytes` bytes; `cut` tells whether the file went on.
FileReadResult ReadFileHead(const std::string& path, std::size_t maxBytes, std::string& content, bool& cut);

// The lines of an open file, read a chunk at a time so that memory stays bounded whatever the
// file holds. A line ends at LF, with or without a CR before it; a line longer than `maxLine`
// keeps its first `maxLine` bytes and the rest of it is skipped.
class LineReader {
 public:
  LineReader(InputFile& file, std::size_t maxLine) : file_(file), maxLine_(maxLine) {}
  // The next line; false at the end of the file or after a read error (then Failed()).
  bool Next(std::string& line);
  bool Failed() const { return failed_; }

 private:
  bool Fill();

  InputFile& file_;
  std::size_t maxLine_;
  std::string chunk_;
  std::size_t at_ = 0;
  bool ended_ = false;
  bool failed_ = false;
};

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
