// A system library loaded for the task that needs it and given back when the task is done.
//
// Why not import them: Wine 8 (Debian's build) makes some libraries expensive merely for being
// loaded, in private memory the program keeps as long as they stay:
// - comctl32 (version 6) loads three 256 x 256 tooltip icons when it starts, kept twice
//   (in the process and in the graphics driver): about 1.5 MB;
// - ole32 and rpcrt4 do not fit at their preferred addresses (version.dll and msvcrt.dll sit
//   there) and are relocated page by page: about 1.1 MB with combase;
// - comdlg32 brings winspool and compstui: about 0.5 MB.
// The program needs each only for a moment (a dialog, the font chooser, writing a shortcut).
#pragma once
#include <windows.h>

class SystemLibrary {
 public:
  explicit SystemLibrary(const char* name) : module_(LoadLibraryA(name)) {}
  ~SystemLibrary() {
    if (module_) FreeLibrary(module_);
  }
  SystemLibrary(const SystemLibrary&) = delete;
  SystemLibrary& operator=(const SystemLibrary&) = delete;

  bool Loaded() const { return module_ != nullptr; }

  // The library's function `name` as a pointer of type F; null when the library or the
  // function is missing.
  template <typename F>
  F Function(const char* name) const {
    if (!module_) return nullptr;
    return reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(module_, name)));
  }

 private:
  HMODULE module_;
};
