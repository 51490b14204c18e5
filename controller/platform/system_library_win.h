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

// `name` exported by `module` as a pointer of type F; null when either is missing. Through
// void*: an export's real type is seldom FARPROC's.
template <typename F>
F ExportedFunction(HMODULE module, const char* name) {
  if (!module) return nullptr;
  return reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

class SystemLibrary {
 public:
  explicit SystemLibrary(const char* name) : module_(LoadLibraryA(name)), owned_(true) {}
  ~SystemLibrary() {
    if (module_ && owned_) FreeLibrary(module_);
  }
  SystemLibrary(const SystemLibrary&) = delete;
  SystemLibrary& operator=(const SystemLibrary&) = delete;

  // A library that stays for the life of the process (kernel32, user32, ntdll): the one already
  // loaded, or loaded now and never given back, so its functions outlive this object.
  static SystemLibrary Resident(const char* name) {
    HMODULE module = GetModuleHandleA(name);
    return SystemLibrary(module ? module : LoadLibraryA(name), false);
  }

  bool Loaded() const { return module_ != nullptr; }

  // The library's function `name` as a pointer of type F; null when the library or the
  // function is missing.
  template <typename F>
  F Function(const char* name) const {
    return ExportedFunction<F>(module_, name);
  }

 private:
  SystemLibrary(HMODULE module, bool owned) : module_(module), owned_(owned) {}

  HMODULE module_;
  bool owned_;
};
