// A general-purpose plug-in for the substitute player's tests. Each call it gets is written as
// a line to "<its own file>.log": the call, the class of the window the player gave it, and
// whether the call came on that window's thread. Its init fails when its file name holds "fail".
#include <windows.h>

#include <cstring>
#include <string>

namespace {

struct GeneralPurposePlugin {
  int version;
  char* description;
  int (*init)();
  void (*config)();
  void (*quit)();
  HWND hwndParent;
  HINSTANCE hDllInstance;
};

int Init();
void Config();
void Quit();

char description[] = "Probe plug-in";
GeneralPurposePlugin record = {0x10, description, Init, Config, Quit, nullptr, nullptr};

// The file name through the module handle the player filled in: without it the log would
// land beside the player's program instead.
std::string OwnFile() {
  char path[MAX_PATH];
  DWORD length = GetModuleFileNameA(record.hDllInstance, path, MAX_PATH);
  return std::string(path, length < MAX_PATH ? length : 0);
}

void Log(const char* call) {
  char windowClass[256] = "";
  GetClassNameA(record.hwndParent, windowClass, sizeof windowClass);
  bool windowThread = GetWindowThreadProcessId(record.hwndParent, nullptr) == GetCurrentThreadId();
  std::string line = std::string(call) + " class=" + windowClass + " thread=" + (windowThread ? "window" : "other") + "\r\n";
  HANDLE file = CreateFileA((OwnFile() + ".log").c_str(), FILE_APPEND_DATA, FILE_SHARE_READ, nullptr, OPEN_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return;
  DWORD written = 0;
  WriteFile(file, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
  CloseHandle(file);
}

int Init() {
  Log("init");
  std::string name = OwnFile();
  return name.find("fail") == std::string::npos ? 0 : 1;
}

void Config() { Log("config"); }
void Quit() { Log("quit"); }

}  // namespace

extern "C" __declspec(dllexport) GeneralPurposePlugin* winampGetGeneralPurposePlugin() { return &record; }
