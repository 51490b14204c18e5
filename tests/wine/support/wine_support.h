// Helpers for the integration tests: program folders, processes and windows under Wine.
#pragma once
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace wt {

// A Unix path as Wine shows it (drive Z:).
std::string WindowsPath(const std::string& unixPath);
// Folder of the built deliverables (out/win32), as a Windows path ending with a backslash.
std::string OutDir();
// The process that owns a window.
DWORD ProcessOf(HWND window);
// Whether `process` has the library `name` ("comctl32.dll") loaded; false when it cannot be told.
bool HasLibrary(DWORD process, const char* name);

// A fresh, empty temporary folder (ending with a backslash), removed with its contents on destruction.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  const std::string& Path() const { return path_; }
  // Copies a file of OutDir() (or any full path) into the folder, under `name`.
  bool CopyIn(const std::string& source, const std::string& name) const;
  std::string ReadFile(const std::string& name) const;  // whole file, empty when missing
  bool WriteFile(const std::string& name, const std::string& content) const;
  bool Exists(const std::string& name) const;

 private:
  std::string path_;
};

// A started process; terminated (if still running) and closed on destruction.
class Process {
 public:
  Process() = default;
  ~Process();
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;
  // Starts `exe` with `args` (may be empty) in folder `dir`, with this process's environment
  // plus the "NAME=value" entries of `environment` (which win); true on success.
  bool Start(const std::string& exe, const std::string& args, const std::string& dir,
             const std::vector<std::string>& environment = {});
  // Waits for the exit; true when it ended within the time, with its exit code in `code`.
  bool WaitExit(DWORD milliseconds, DWORD* code = nullptr);
  bool Running() const;
  void Kill();
  DWORD Id() const { return info_.dwProcessId; }
  HANDLE Handle() const { return info_.hProcess; }

 private:
  PROCESS_INFORMATION info_{};
};

// Polls `condition` every 20 ms until it holds or `milliseconds` pass.
bool WaitFor(const std::function<bool()>& condition, DWORD milliseconds);
// Waits for a top-level window of `className` (and `title` when given).
HWND WaitForWindow(const char* className, const char* title, DWORD milliseconds);

}  // namespace wt
