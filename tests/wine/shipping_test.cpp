// What the installer ships beside the program: the help file, opened in Wine's help viewer,
// and the default settings file, which must be the one Quorlin itself writes at a first start.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <string>

#include "quorlin_wire.h"
#include "support/wine_support.h"

namespace {

constexpr DWORD kWait = 10000;

BOOL CALLBACK KeepTree(HWND child, LPARAM found) {
  char className[32] = "";
  GetClassNameA(child, className, sizeof className);
  if (lstrcmpA(className, WC_TREEVIEWA) != 0) return TRUE;
  *reinterpret_cast<HWND*>(found) = child;
  return FALSE;
}

TEST(Shipping, TheHelpFileOpensInTheViewerWithItsContents) {
  char windows[MAX_PATH] = "";
  ASSERT_NE(0u, GetWindowsDirectoryA(windows, sizeof windows));
  wt::Process viewer;
  ASSERT_TRUE(viewer.Start(std::string(windows) + "\\hh.exe", "\"" + wt::OutDir() + "Quorlin 3.2.chm\"", ""));
  HWND help = wt::WaitForWindow(nullptr, "Quorlin 3.2 Help", kWait);
  ASSERT_NE(nullptr, help) << "the viewer shows no window titled by the help file";
  HWND contents = nullptr;
  ASSERT_TRUE(wt::WaitFor(
      [&] {
        EnumChildWindows(help, KeepTree, reinterpret_cast<LPARAM>(&contents));
        return contents && SendMessageA(contents, TVM_GETCOUNT, 0, 0) > 0;
      },
      kWait))
      << "no table of contents";
  // Welcome, installing, tray, hotkeys, panel, hot info, timers, macros, web remote, settings,
  // languages, plug-in, troubleshooting.
  EXPECT_EQ(13, SendMessageA(contents, TVM_GETCOUNT, 0, 0));
  PostMessageA(help, WM_CLOSE, 0, 0);
  EXPECT_TRUE(viewer.WaitExit(kWait));
}

TEST(Shipping, TheInstalledSettingsFileIsTheOneQuorlinWrites) {
  wt::TempFolder folder;
  ASSERT_TRUE(folder.CopyIn(wt::WindowsPath(INSTALLED_INI), "installed.ini"));
  const std::string installed = folder.ReadFile("installed.ini");
  ASSERT_FALSE(installed.empty());
  ASSERT_EQ(nullptr, FindWindowA(QUORLIN_WINDOW_CLASS, QUORLIN_WINDOW_TITLE)) << "a Quorlin from an earlier test still runs";
  ASSERT_TRUE(folder.CopyIn("Quorlin.exe", "Quorlin.exe"));
  wt::Process quorlin;
  ASSERT_TRUE(quorlin.Start(folder.Path() + "Quorlin.exe", "", folder.Path()));
  HWND main = wt::WaitForWindow(QUORLIN_WINDOW_CLASS, QUORLIN_WINDOW_TITLE, kWait);
  ASSERT_NE(nullptr, main);
  // Read while it runs: at its close Quorlin saves its settings, and Wine rewrites the file.
  std::string written;
  EXPECT_TRUE(wt::WaitFor([&] { return (written = folder.ReadFile("Quorlin.ini")).size() >= installed.size(); }, kWait));
  EXPECT_EQ(installed, written);
  SendMessageTimeoutA(main, WM_CLOSE, 0, 0, SMTO_ABORTIFHUNG, 5000, nullptr);
  EXPECT_TRUE(quorlin.WaitExit(kWait));
}

}  // namespace
