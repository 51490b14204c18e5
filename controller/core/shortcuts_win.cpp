#include "core/shortcuts_win.h"

#include <windows.h>
#include <objbase.h>
#include <shlobj.h>

#include <vector>

#include "core/program_win.h"
#include "settings/files.h"
#include "settings/settings.h"

namespace {

// The path of the Start menu's Programs folder of the user; empty when there is none.
std::string ProgramsFolder() {
  LPITEMIDLIST list = nullptr;
  if (FAILED(SHGetSpecialFolderLocation(nullptr, CSIDL_PROGRAMS, &list)) || !list) return std::string();
  std::vector<char> path(2048, '\0');
  BOOL found = SHGetPathFromIDListA(list, path.data());
  CoTaskMemFree(list);
  return found ? std::string(path.data()) : std::string();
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

bool SaveShellLink(const std::string& target, const std::string& arguments, const std::string& workingFolder,
                   const std::string& linkPath, const std::string& description, const std::string& iconFile,
                   int iconIndex, int showCommand) {
  Held<IUnknown> object;
  if (FAILED(CoCreateInstance(kShellLinkClass, nullptr, CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER, IID_IUnknown,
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
  HRESULT com = CoInitialize(nullptr);
  bool saved = SaveShellLink(target, arguments, workingFolder, linkPath, description, iconFile, iconIndex, showCommand);
  // S_FALSE (already initialised on this thread) must be balanced as well.
  if (SUCCEEDED(com)) CoUninitialize();
  return saved;
}

void CreateStartMenuShortcuts() {
  const std::string programs = ProgramsFolder();
  if (programs.size() <= 3) return;
  const std::string program = ProgramFile();
  if (program.empty()) return;
  const std::string folder = ProgramFolder();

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
  for (const Shortcut& s : shortcuts) {
    const std::string link = versionFolder + s.link;
    if (!IsReadableFile(link)) CreateShellLink(s.target, "", folder, link, s.description, s.target, 0, 0);
  }
}
