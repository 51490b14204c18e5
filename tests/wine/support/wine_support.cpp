/*
 * Gives the tests folders, processes and polling under Wine. TempFolder creates a uniquely
 * numbered directory under the temp path and removes it recursively on destruction. Process owns
 * one started program's handles and kills the program if it still runs at destruction. WaitFor
 * polls a condition every 20 ms, and WaitForWindow is built on it.
 */
#include "support/wine_support.h"

#include <tlhelp32.h>

#include <cstring>
#include <fstream>
#include <sstream>

namespace wt {

std::string WindowsPath(const std::string& unixPath) {
  std::string path = "Z:" + unixPath;
  for (char& c : path)
    if (c == '/') c = '\\';
  return path;
}

std::string OutDir() {
  std::string path = WindowsPath(QUORLIN_OUT);
  if (path.back() != '\\') path += '\\';
  return path;
}

DWORD ProcessOf(HWND window) {
  DWORD id = 0;
  GetWindowThreadProcessId(window, &id);
  return id;
}

bool HasLibrary(DWORD process, const char* name) {
  HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPMODULE, process);
  if (snapshot == INVALID_HANDLE_VALUE) return false;
  MODULEENTRY32 entry{};
  entry.dwSize = sizeof entry;
  bool found = false;
  // Module names are compared case-insensitively and without a path; the loop stops at the first
  // match.
  for (BOOL more = Module32First(snapshot, &entry); more && !found; more = Module32Next(snapshot, &entry))
    found = lstrcmpiA(entry.szModule, name) == 0;
  CloseHandle(snapshot);
  return found;
}

TempFolder::TempFolder() {
  char base[MAX_PATH];
  GetTempPathA(MAX_PATH, base);
  static LONG counter = 0;
  for (;;) {
    std::ostringstream name;
    // The counter is shared by every TempFolder in the process and incremented atomically, so no
    // two folders get the same number. A name that cannot be created is skipped for the next
    // number.
    name << base << "qltest_" << GetCurrentProcessId() << "_" << InterlockedIncrement(&counter) << "\\";
    if (CreateDirectoryA(name.str().c_str(), nullptr)) {
      path_ = name.str();
      return;
    }
  }
}

static void RemoveTree(const std::string& dir) {
  WIN32_FIND_DATAA found;
  HANDLE h = FindFirstFileA((dir + "*").c_str(), &found);
  if (h != INVALID_HANDLE_VALUE) {
    do {
      std::string name = found.cFileName;
      if (name == "." || name == "..") continue;
      std::string full = dir + name;
      if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
        RemoveTree(full + "\\");
      } else {
        // DeleteFileA fails on a read-only file, so attributes are reset first. Subfolders are
        // emptied before RemoveDirectoryA, which removes only empty folders.
        SetFileAttributesA(full.c_str(), FILE_ATTRIBUTE_NORMAL);
        DeleteFileA(full.c_str());
      }
    } while (FindNextFileA(h, &found));
    FindClose(h);
  }
  RemoveDirectoryA(dir.c_str());
}

TempFolder::~TempFolder() { RemoveTree(path_); }

bool TempFolder::CopyIn(const std::string& source, const std::string& name) const {
  // A source containing ':' is a full path; anything else is relative to OutDir(). An existing
  // file of that name is overwritten.
  std::string from = source.find(':') == std::string::npos ? OutDir() + source : source;
  return CopyFileA(from.c_str(), (path_ + name).c_str(), FALSE) != 0;
}

std::string TempFolder::ReadFile(const std::string& name) const {
  std::ifstream in(path_ + name, std::ios::binary);
  std::ostringstream all;
  all << in.rdbuf();
  return all.str();
}

bool TempFolder::WriteFile(const std::string& name, const std::string& content) const {
  std::ofstream out(path_ + name, std::ios::binary | std::ios::trunc);
  out << content;
  return static_cast<bool>(out);
}

bool TempFolder::Exists(const std::string& name) const {
  return GetFileAttributesA((path_ + name).c_str()) != INVALID_FILE_ATTRIBUTES;
}

Process::~Process() {
  Kill();
  if (info_.hProcess) CloseHandle(info_.hProcess);
  if (info_.hThread) CloseHandle(info_.hThread);
}

namespace {
std::string NameOf(const std::string& entry) { return entry.substr(0, entry.find('=')); }

// An environment block: this process's variables, those named in `extra` replaced by them.
std::string EnvironmentBlock(const std::vector<std::string>& extra) {
  std::string block;
  char* own = GetEnvironmentStringsA();
  for (const char* entry = own; *entry; entry += std::strlen(entry) + 1) {
    bool replaced = false;
    // Names match case-insensitively: with extra {"PATH=x"}, this process's "Path=..." is dropped
    // and "PATH=x" is appended at the end.
    for (const std::string& e : extra) replaced = replaced || _stricmp(NameOf(e).c_str(), NameOf(entry).c_str()) == 0;
    if (!replaced) block.append(entry).push_back('\0');
  }
  FreeEnvironmentStringsA(own);
  for (const std::string& e : extra) block.append(e).push_back('\0');
  // Each entry ends in its own NUL, and one more NUL ends the block.
  block.push_back('\0');
  return block;
}
}  // namespace

bool Process::Start(const std::string& exe, const std::string& args, const std::string& dir,
                    const std::vector<std::string>& environment) {
  std::string line = "\"" + exe + "\"" + (args.empty() ? "" : " " + args);
  std::string block = environment.empty() ? std::string() : EnvironmentBlock(environment);
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  // A process object started again (a player killed and restarted) lets go of the last one.
  if (info_.hProcess) CloseHandle(info_.hProcess);
  if (info_.hThread) CloseHandle(info_.hThread);
  info_ = PROCESS_INFORMATION{};
  // CreateProcessA may write into the command line, hence the mutable buffer. A null environment
  // makes the child inherit this process's.
  return CreateProcessA(exe.c_str(), &line[0], nullptr, nullptr, FALSE, 0, block.empty() ? nullptr : &block[0],
                        dir.empty() ? nullptr : dir.c_str(), &startup, &info_) != 0;
}

bool Process::WaitExit(DWORD milliseconds, DWORD* code) {
  if (!info_.hProcess) return true;
  if (WaitForSingleObject(info_.hProcess, milliseconds) != WAIT_OBJECT_0) return false;
  if (code) GetExitCodeProcess(info_.hProcess, code);
  return true;
}

bool Process::Running() const {
  return info_.hProcess && WaitForSingleObject(info_.hProcess, 0) == WAIT_TIMEOUT;
}

void Process::Kill() {
  if (Running()) {
    TerminateProcess(info_.hProcess, 1);
    // The wait lets the process end before its handles are closed or replaced.
    WaitForSingleObject(info_.hProcess, 5000);
  }
}

bool WaitFor(const std::function<bool()>& condition, DWORD milliseconds) {
  DWORD start = GetTickCount();
  for (;;) {
    if (condition()) return true;
    // Unsigned subtraction stays right when the tick count wraps. The condition is checked before
    // the deadline, so a zero timeout still tries once.
    if (GetTickCount() - start >= milliseconds) return false;
    Sleep(20);
  }
}

HWND WaitForWindow(const char* className, const char* title, DWORD milliseconds) {
  HWND found = nullptr;
  WaitFor([&] { return (found = FindWindowA(className, title)) != nullptr; }, milliseconds);
  // Null when no window turned up in time.
  return found;
}

}  // namespace wt
