// General-purpose plug-ins: every gen_*.dll of the "Plugins" folder beside the program.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

#include "journal_win.h"

namespace tp {

// The record a plug-in's winampGetGeneralPurposePlugin returns. The player fills in the
// last two fields before it calls init.
struct GeneralPurposePlugin {
  int version;  // kGeneralPurposePluginVersion
  char* description;
  int (*init)();  // 0: started
  void (*config)();
  void (*quit)();
  HWND hwndParent;
  HINSTANCE hDllInstance;
};

constexpr int kGeneralPurposePluginVersion = 0x10;
// System-menu command of the first plug-in's configuration item; the next ones follow in
// steps of 16 (the system keeps the low four bits of such commands for itself).
constexpr UINT kFirstConfigCommand = 0x0100;

class PluginHost {
 public:
  explicit PluginHost(Journal& journal) : journal_(journal) {}
  ~PluginHost();
  PluginHost(const PluginHost&) = delete;
  PluginHost& operator=(const PluginHost&) = delete;

  // Loads the plug-ins of `folder` (ending with a backslash), hands them `window`, calls
  // their init and adds a configuration item per started plug-in to the window's system menu.
  void LoadAll(const std::string& folder, HWND window);
  // Calls the config of the plug-in whose system-menu command this is; false for other commands.
  bool Configure(UINT systemCommand);
  // Calls every started plug-in's quit, once; the libraries stay loaded until destruction.
  void QuitAll();
  int Count() const { return static_cast<int>(plugins_.size()); }
  const std::string& Problem() const { return problem_; }

 private:
  struct Loaded {
    std::string file;
    HMODULE module;
    GeneralPurposePlugin* record;
  };
  void LoadOne(const std::string& folder, const std::string& file, HWND window);

  Journal& journal_;
  std::vector<Loaded> plugins_;
  std::string problem_;  // the last plug-in that could not be started, for the face
  bool quitDone_ = false;
};

}  // namespace tp
