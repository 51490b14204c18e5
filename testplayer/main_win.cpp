// testplayer.exe: a substitute media player for trying out and testing the controller. It
// answers the player's menu commands and queries, keeps its texts and volume where other
// processes read them, writes its playlist file and hosts general-purpose plug-ins.
//
// Options: /class:NAME (window class, default "Winamp v1.x"), /playlist:PATH (.m3u file or
// folder; default a built-in demo list), /journal:PATH, /volume:N (0..255, default 200),
// /version:HEX (the version query's answer, default 2091).
#include <windows.h>

#include "app_win.h"
#include "files_win.h"
#include "fixed_memory_win.h"
#include "platform/message_loop_win.h"

namespace {

int Fail(tp::Journal& journal, const std::string& text) {
  journal.Write("FATAL " + text);
  OutputDebugStringA(("testplayer: " + text + "\n").c_str());
  MessageBoxA(nullptr, text.c_str(), "Test Player", MB_ICONERROR);
  return 2;
}

// The restart: the same program with the same arguments, in the same current folder.
bool StartCopy(const std::string& arguments, tp::Journal& journal) {
  char exe[MAX_PATH];
  DWORD length = GetModuleFileNameA(nullptr, exe, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return false;
  std::string line = "\"" + std::string(exe) + "\"" + (arguments.empty() ? "" : " " + arguments);
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION started{};
  if (!CreateProcessA(exe, &line[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &started)) {
    journal.Write("RESTART failed, error " + std::to_string(GetLastError()));
    return false;
  }
  journal.Write("RESTART pid " + std::to_string(started.dwProcessId));
  CloseHandle(started.hThread);
  CloseHandle(started.hProcess);
  return true;
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show) {
  std::string arguments = tp::ArgumentsOf(GetCommandLineA());
  tp::Options options = tp::ParseOptions(tp::SplitCommandLine(arguments));

  std::vector<tp::Track> tracks = tp::DemoPlaylist();
  std::string notice;
  if (!options.playlist.empty() && !tp::LoadPlaylist(options.playlist, tracks, notice)) tracks.clear();
  std::string memoryProblem;
  tp::App app(options, tracks, tp::VolumeByte(memoryProblem));
  app.folder = tp::ProgramFolder();
  if (!options.journal.empty() && !app.journal.Open(options.journal))
    notice = "Journal cannot be written: " + options.journal;
  app.journal.Write("START pid " + std::to_string(GetCurrentProcessId()) + " " + arguments);
  if (!app.volumeByte) return Fail(app.journal, memoryProblem);
  // Readable from the moment the window can be found.
  *app.volumeByte = static_cast<uint8_t>(app.model.Volume());
  if (!options.problems.empty()) notice = "Option not understood: " + options.problems.front();
  app.notice = notice.empty() ? "Ready: " + std::to_string(app.model.Count()) + " tracks" : notice;

  if (!tp::CreatePlayerWindow(app, instance))
    return Fail(app.journal, "Cannot create the player window of class \"" + options.windowClass + "\" (error " +
                                 std::to_string(GetLastError()) + ")");
  app.plugins.LoadAll(app.folder + "Plugins\\", app.window);
  if (!app.plugins.Problem().empty()) app.notice = app.plugins.Problem();
  ShowWindow(app.window, show);
  UpdateWindow(app.window);

  RunMessageLoop();
  app.journal.Write("EXIT");
  if (app.restart && !StartCopy(arguments, app.journal)) return 1;
  return 0;
}
