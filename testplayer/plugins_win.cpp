/*
 * Loads the gen_*.dll files of a folder in name order. Only those whose record has the expected
 * version and an init that returns 0 are kept, and each one kept gets a system-menu item. Item i
 * carries command kFirstConfigCommand + 16 * i, so Configure finds the plug-in again by its
 * position in plugins_. QuitAll calls each quit once, and the destructor frees every kept library.
 */
#include "plugins_win.h"

#include <algorithm>

#include "platform/system_library_win.h"

namespace tp {

namespace {
using GetPluginFunction = GeneralPurposePlugin* (*)();
}

PluginHost::~PluginHost() {
  for (const Loaded& plugin : plugins_) FreeLibrary(plugin.module);
}

void PluginHost::LoadAll(const std::string& folder, HWND window) {
  std::vector<std::string> files;
  WIN32_FIND_DATAA found;
  HANDLE search = FindFirstFileA((folder + "gen_*.dll").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return;
  do {
    if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) files.push_back(found.cFileName);
  } while (FindNextFileA(search, &found));
  FindClose(search);
  // Sorting makes the load order and the menu order independent of the order in which the file
  // system lists the files.
  std::sort(files.begin(), files.end());
  for (const std::string& file : files) LoadOne(folder, file, window);

  HMENU menu = GetSystemMenu(window, FALSE);
  // No separator is added when no plug-in started.
  if (!menu || plugins_.empty()) return;
  AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
  for (size_t i = 0; i < plugins_.size(); ++i) {
    const char* description = plugins_[i].record->description;
    std::string item = "Configure " + (description ? std::string(description) : plugins_[i].file) + "...";
    // Commands step by 16: the first plug-in gets 0x0100 and the second 0x0110.
    AppendMenuA(menu, MF_STRING, kFirstConfigCommand + 16 * i, item.c_str());
  }
}

void PluginHost::LoadOne(const std::string& folder, const std::string& file, HWND window) {
  HMODULE module = LoadLibraryA((folder + file).c_str());
  if (!module) {
    // problem_ is overwritten at each failure, so only the last failure is shown.
    problem_ = file + ": cannot be loaded (error " + std::to_string(GetLastError()) + ")";
    journal_.Write("PLUGIN skip " + file + " not loaded");
    return;
  }
  auto get = ExportedFunction<GetPluginFunction>(module, "winampGetGeneralPurposePlugin");
  GeneralPurposePlugin* record = get ? get() : nullptr;
  // The check reads version only after it has confirmed that record is not null.
  if (!record || record->version != kGeneralPurposePluginVersion || !record->init) {
    problem_ = file + ": not a general-purpose plug-in of version 0x10";
    journal_.Write("PLUGIN skip " + file + " no plug-in record");
    FreeLibrary(module);
    return;
  }
  // These are set before init so that init can already use the window and its own module handle.
  record->hwndParent = window;
  record->hDllInstance = module;
  int result = record->init();
  journal_.Write("PLUGIN init " + file + " " + std::to_string(result));
  if (result != 0) {
    problem_ = file + ": init answered " + std::to_string(result);
    // The record lives inside the module, so nothing points into it once the module is freed.
    FreeLibrary(module);
    return;
  }
  plugins_.push_back({file, module, record});
}

bool PluginHost::Configure(UINT systemCommand) {
  // The low four bits are masked off: 0x0113 becomes 0x0110, which is index 1.
  UINT command = systemCommand & 0xFFF0;
  if (command < kFirstConfigCommand) return false;
  size_t index = (command - kFirstConfigCommand) / 16;
  // System commands such as SC_CLOSE (0xF060) give index (0xEF60) / 16 = 3830. That index fails
  // here, so the window passes the command on to default handling.
  if (index >= plugins_.size()) return false;
  journal_.Write("PLUGIN config " + plugins_[index].file);
  // A plug-in without config still consumes its command, which returns true.
  if (plugins_[index].record->config) plugins_[index].record->config();
  return true;
}

void PluginHost::QuitAll() {
  // The flag makes a second close or call do nothing.
  if (quitDone_) return;
  quitDone_ = true;
  for (const Loaded& plugin : plugins_) {
    journal_.Write("PLUGIN quit " + plugin.file);
    if (plugin.record->quit) plugin.record->quit();
  }
}

}  // namespace tp
