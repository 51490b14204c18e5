#include "core/shortcuts_win.h"

#include <windows.h>
#include <shlobj.h>

#include "core/program_win.h"
#include "platform/shell_items_win.h"
#include "platform/system_library_win.h"
#include "platform/files.h"
#include "settings/settings.h"

namespace {

// The path of the Start menu's Programs folder of the user; empty when there is none.
// Asked by path where the shell offers it (Windows 2000, ME and later; looked up, so that the
// program still loads on older shells): under Wine the item-list calls make the shell load COM
// (ole32, rpcrt4, combase: about 1.1 MB of private memory) and keep it to the end.
std::string ProgramsFolder() {
  char path[MAX_PATH + 1] = {};
  using FolderPathFn = HRESULT(WINAPI*)(HWND, int, HANDLE, DWORD, LPSTR);
  SystemLibrary shell("shell32.dll");
  if (auto folderPath = shell.Function<FolderPathFn>("SHGetFolderPathA"))
    return SUCCEEDED(folderPath(nullptr, CSIDL_PROGRAMS, nullptr, SHGFP_TYPE_CURRENT, path)) ? path : std::string();
  LPITEMIDLIST list = nullptr;
  if (FAILED(SHGetSpecialFolderLocation(nullptr, CSIDL_PROGRAMS, &list)) || !list) return std::string();
  const bool found = SHGetPathFromIDListA(list, path);
  FreeItemList(list);
  return found ? path : std::string();
}

std::string ProgramFile() {
  char path[MAX_PATH + 1] = {};
  DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
  return length > 0 && length < MAX_PATH ? std::string(path, length) : std::string();
}

std::wstring Wide(const std::string& text) {
  int length = MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, nullptr, 0);
  if (length <= 0) return std::wstring();
  std::wstring wide(static_cast<size_t>(length), L'\0');
  MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, &wide[0], length);
  wide.resize(static_cast<size_t>(length) - 1);
  return wide;
}

// Releases a COM interface when it goes out of scope.
template <typename T>
struct Held {
  T* p = nullptr;
  ~Held() {
    if (p) p->Release();
  }
};

// The shell link object's class, {00021401-0000-0000-C000-000000000046}.
constexpr CLSID kShellLinkClass = {0x00021401, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

// COM on this thread, with ole32 loaded only while links are written. (Under Wine the shell keeps
// it loaded once its link object has run: a start that writes a shortcut pays for COM until the
// program ends; the next start does not.)
class ComSession {
 public:
  ComSession()
      : ole32_("ole32.dll"),
        uninitialize_(ole32_.Function<CoUninitializeFn>("CoUninitialize")),
        create_(ole32_.Function<CoCreateInstanceFn>("CoCreateInstance")) {
    auto initialize = ole32_.Function<CoInitializeFn>("CoInitialize");
    // S_FALSE (already initialised on this thread) must be balanced as well.
    initialized_ = initialize && uninitialize_ && create_ && SUCCEEDED(initialize(nullptr));
  }
  ~ComSession() {
    if (initialized_) uninitialize_();
  }
  ComSession(const ComSession&) = delete;
  ComSession& operator=(const ComSession&) = delete;

  bool Ready() const { return initialized_; }
  HRESULT Create(REFCLSID type, DWORD context, REFIID wanted, void** object) const {
    return create_(type, nullptr, context, wanted, object);
  }

 private:
  using CoInitializeFn = HRESULT(WINAPI*)(LPVOID);
  using CoUninitializeFn = void(WINAPI*)();
  using CoCreateInstanceFn = HRESULT(WINAPI*)(REFCLSID, LPUNKNOWN, DWORD, REFIID, LPVOID*);
  // Declared first: given back last, after CoUninitialize.
  SystemLibrary ole32_;
  CoUninitializeFn uninitialize_;
  CoCreateInstanceFn create_;
  bool initialized_ = false;
};

bool SaveShellLink(const ComSession& com, const std::string& target, const std::string& arguments,
                   const std::string& workingFolder, const std::string& linkPath, const std::string& description,
                   const std::string& iconFile, int iconIndex, int showCommand) {
  if (!com.Ready()) return false;
  Held<IUnknown> object;
  if (FAILED(com.Create(kShellLinkClass, CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER, IID_IUnknown,
                        reinterpret_cast<void**>(&object.p))))
    return false;
  Held<IShellLinkA> link;
  Held<IPersistFile> file;
  if (FAILED(object.p->QueryInterface(IID_IShellLinkA, reinterpret_cast<void**>(&link.p))) ||
      FAILED(object.p->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file.p))))
    return false;
  link.p->SetPath(target.c_str());
  link.p->SetArguments(arguments.c_str());
  link.p->SetWorkingDirectory(workingFolder.c_str());
  if (!description.empty()) link.p->SetDescription(description.c_str());
  link.p->SetIconLocation(iconFile.c_str(), iconIndex);
  link.p->SetShowCmd(showCommand);
  return SUCCEEDED(file.p->Save(Wide(linkPath).c_str(), FALSE));
}

}  // namespace

bool CreateShellLink(const std::string& target, const std::string& arguments, const std::string& workingFolder,
                     const std::string& linkPath, const std::string& description, const std::string& iconFile,
                     int iconIndex, int showCommand) {
  ComSession com;
  return SaveShellLink(com, target, arguments, workingFolder, linkPath, description, iconFile, iconIndex, showCommand);
}

void CreateStartMenuShortcuts(const std::string& folder) {
  const std::string programs = ProgramsFolder();
  if (programs.size() <= 3) return;
  const std::string program = ProgramFile();
  if (program.empty()) return;

  const std::string menuFolder = programs + "\\" + ProgramName;
  const std::string versionFolder = menuFolder + "\\" + ProgramVersionText;
  if (!IsFolder(menuFolder)) CreateDirectoryA(menuFolder.c_str(), nullptr);
  if (!IsFolder(versionFolder)) CreateDirectoryA(versionFolder.c_str(), nullptr);

  struct Shortcut {
    std::string link, target, description;
  };
  const Shortcut shortcuts[] = {
      {"\\Quorlin.lnk", program, "Quorlin - plays, pauses and times your media player from the tray"},
      {"\\Version history.lnk", folder + "History.txt", ""},
      {"\\Quorlin Help.lnk", folder + "Quorlin " + ProgramVersionText + ".chm", ""},
  };
  // The usual start finds all three and never loads COM.
  for (const Shortcut& s : shortcuts) {
    const std::string link = versionFolder + s.link;
    if (!IsReadableFile(link)) CreateShellLink(s.target, "", folder, link, s.description, s.target, 0, 0);
  }
}
