// Writes the hook library to the temporary folder, loads it and finds its two exports;
// at shutdown removes the hooks, frees the library and deletes the file.
#pragma once
#include <windows.h>

#include <cstddef>
#include <string>

#include "platform/desktop.h"

struct TLang;

// `SetHook` and `RemoveHook`: no arguments, a one-byte Boolean result.
using THookProc = BOOLEAN(WINAPI*)();

// The written and loaded hook library; empty until LoadHookLibrary succeeds.
struct THookLibrary {
  std::string HookFilePath;
  HMODULE HookLibrary = nullptr;
  THookProc SetHookProc = nullptr;
  THookProc RemoveHookProc = nullptr;
};

// The temporary folder as the system gives it, ending with a backslash.
std::string TempFolderPath();

// Writes the `size` bytes of the library into `tempFolder` (ending with a backslash) as
// "QLHook.dll", or "QLHook<n>.dll" when a file of that name is left and cannot be deleted,
// loads it and resolves both exports into `hook`. False on any failure; nothing stays
// loaded or written then, and the caller shows ShowHookLoadFailure and ends.
bool LoadHookLibrary(const std::string& tempFolder, const void* bytes, size_t size, THookLibrary& hook);
// The same for the library this module carries as its RCDATA resource "Hook".
bool LoadHookLibrary(const std::string& tempFolder, THookLibrary& hook);

// Calls RemoveHook, frees the library and deletes its file (all results ignored: the file
// stays while other processes still hold the library, and the next start numbers its own).
void UnloadHookLibrary(THookLibrary& hook);

// The fatal start-up message: "Cannot load library" in the user's language, as a warning.
void ShowHookLoadFailure(Desktop& desktop, const TLang& lang);
