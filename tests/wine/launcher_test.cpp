// The launcher plug-in: its registry value read and written in this process against the real
// registry, and the built gen_qll.dll loaded by the substitute player from its Plugins folder,
// starting Quorlin with the player and closing it with it.
#include <gtest/gtest.h>
#include <windows.h>
#include <aclapi.h>
#include <shlobj.h>

#include <string>

#include "main_func_win.h"
#include "platform/system_library_win.h"
#include "quorlin_wire.h"
#include "support/screen.h"
#include "support/wine_support.h"

namespace {

// The stored path, or the error text that stands in for it.
std::string StoredPath() {
  // ReadLauncherPath fills the PathText with either the stored text or an error message, so both
  // kinds of result come back here as plain text.
  PathText path;
  ReadLauncherPath(path);
  return path.text;
}

// The key under HKEY_LOCAL_MACHINE that the code under test reads and writes; the helpers below
// touch it directly.
constexpr const char* kKey = "Software\\Quorlin Launcher";
constexpr DWORD kWait = 10000;
// Control ids in the plug-in's dialog: the read-only path box and the button labelled "...", as
// the dialog test checks.
constexpr int kPathBox = 155;
constexpr int kBrowseButton = 156;
constexpr UINT kConfigureFirstPlugin = 0x0100;  // the player's system-menu item of its first plug-in

// The registry seen directly, not through the code under test.
void DeleteKey() { RegDeleteKeyA(HKEY_LOCAL_MACHINE, kKey); }

// withValue false creates only the key, which gives the "key without the value" cases; otherwise
// the bytes are stored exactly as given, zeros and all.
bool StoreValue(DWORD type, const std::string& bytes, bool withValue = true) {
  HKEY key;
  if (RegCreateKeyExA(HKEY_LOCAL_MACHINE, kKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr) != ERROR_SUCCESS)
    return false;
  // bytes.size() counts embedded zeros and nothing is added, so C:\Q.exe is stored as its 8
  // characters with no terminator.
  bool ok = !withValue || RegSetValueExA(key, "QLPath", 0, type, reinterpret_cast<const BYTE*>(bytes.data()),
                                         static_cast<DWORD>(bytes.size())) == ERROR_SUCCESS;
  RegCloseKey(key);
  return ok;
}

// Stored the way WriteLauncherPath stores a path: an expandable string with one terminating zero.
bool StorePath(const std::string& path) { return StoreValue(REG_EXPAND_SZ, path + '\0'); }

struct Stored {
  DWORD type = 0;
  std::string bytes;
};

Stored ReadValue() {
  Stored stored;
  char data[1024];
  DWORD size = sizeof data;
  // RRF_RT_ANY accepts any type and RRF_NOEXPAND keeps %variables% as written, so the raw type and
  // bytes come back; on failure the type stays 0 and the bytes empty.
  if (RegGetValueA(HKEY_LOCAL_MACHINE, kKey, "QLPath", RRF_RT_ANY | RRF_NOEXPAND, &stored.type, data, &size) ==
      ERROR_SUCCESS)
    stored.bytes.assign(data, size);
  return stored;
}

// Leaves the key readable, not writable: Everyone may read it, nobody may change it, and
// nothing is inherited from the parent key.
bool MakeKeyReadOnly() {
  HKEY key;
  // Only WRITE_DAC is requested, which suffices to replace the access list even though the key
  // ends up read-only.
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kKey, 0, WRITE_DAC, &key) != ERROR_SUCCESS) return false;
  char everyone[] = "EVERYONE";
  EXPLICIT_ACCESS_A read = {};
  read.grfAccessPermissions = KEY_READ;
  read.grfAccessMode = SET_ACCESS;
  read.grfInheritance = NO_INHERITANCE;
  read.Trustee.TrusteeForm = TRUSTEE_IS_NAME;
  read.Trustee.ptstrName = everyone;
  PACL acl = nullptr;
  bool ok = SetEntriesInAclA(1, &read, nullptr, &acl) == ERROR_SUCCESS &&
            SetSecurityInfo(key, SE_REGISTRY_KEY, DACL_SECURITY_INFORMATION | PROTECTED_DACL_SECURITY_INFORMATION,
                            nullptr, nullptr, acl, nullptr) == ERROR_SUCCESS;
  // The new list came from SetEntriesInAclA and is freed whether or not applying it succeeded.
  LocalFree(acl);
  RegCloseKey(key);
  return ok;
}

class LauncherRegistry : public ::testing::Test {
 protected:
  // Deleted before and after, so each test starts from "no key" and leaves nothing for the next.
  void SetUp() override { DeleteKey(); }
  void TearDown() override { DeleteKey(); }
};

TEST_F(LauncherRegistry, ReadGivesTheTextUpToItsFirstZeroOrAnErrorText) {
  using namespace std::string_literals;
  struct Case {
    const char* name;
    bool key, value;
    DWORD type;
    std::string bytes, expected;
  };
  // Each row sets up the key, optionally the value with its type and raw bytes, and names the text
  // the reader returns; the 40000-byte row is longer than the reader accepts and gives the query
  // error.
  const Case cases[] = {
      {"no key", false, false, 0, "", "Error open registry key."},
      {"the key without the value", true, false, 0, "", "Error query value."},
      {"a path", true, true, REG_EXPAND_SZ, "C:\\Apps\\Quorlin.exe\0"s, "C:\\Apps\\Quorlin.exe"},
      {"the type is not looked at", true, true, REG_SZ, "C:\\Apps\\Quorlin.exe\0"s, "C:\\Apps\\Quorlin.exe"},
      {"variables stay as written", true, true, REG_EXPAND_SZ, "%WINDIR%\\Quorlin.exe\0"s, "%WINDIR%\\Quorlin.exe"},
      {"no terminating zero", true, true, REG_EXPAND_SZ, "C:\\Q.exe", "C:\\Q.exe"},
      {"text after a zero", true, true, REG_EXPAND_SZ, "C:\\A.exe\0C:\\B.exe\0"s, "C:\\A.exe"},
      {"an empty value", true, true, REG_EXPAND_SZ, "\0"s, ""},
      {"no data at all", true, true, REG_EXPAND_SZ, "", ""},
      {"more than any path", true, true, REG_EXPAND_SZ, std::string(40000, 'x') + '\0', "Error query value."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Deleted per row as well, since the fixture clears the key only once per test.
    DeleteKey();
    if (c.key) {
      ASSERT_TRUE(StoreValue(c.type, c.bytes, c.value));
    }
    EXPECT_EQ(c.expected, StoredPath());
  }
}

TEST_F(LauncherRegistry, WriteStoresAnExpandStringWithItsZero) {
  using namespace std::string_literals;
  ASSERT_TRUE(WriteLauncherPath("C:\\Program Files\\Quorlin\\Quorlin.exe"));
  Stored stored = ReadValue();
  EXPECT_EQ(static_cast<DWORD>(REG_EXPAND_SZ), stored.type);
  // The terminator is stored too: 36 characters plus one zero, 37 bytes, typed REG_EXPAND_SZ.
  EXPECT_EQ("C:\\Program Files\\Quorlin\\Quorlin.exe\0"s, stored.bytes);
  EXPECT_EQ("C:\\Program Files\\Quorlin\\Quorlin.exe", StoredPath());

  ASSERT_TRUE(WriteLauncherPath("")) << "a cancelled browse stores the empty path";
  // Even the empty path stores one zero byte, unlike the "no data at all" row above.
  EXPECT_EQ("\0"s, ReadValue().bytes);
}

TEST_F(LauncherRegistry, AKeyThatMayOnlyBeReadIsReadButNotWritten) {
  using namespace std::string_literals;
  ASSERT_TRUE(StorePath("C:\\Apps\\Quorlin.exe"));
  ASSERT_TRUE(MakeKeyReadOnly());
  HKEY key;
  // Confirms the registry here enforces the new access list; otherwise the expectations below
  // would not test a read-only key.
  ASSERT_EQ(ERROR_ACCESS_DENIED, RegOpenKeyExA(HKEY_LOCAL_MACHINE, kKey, 0, KEY_ALL_ACCESS, &key))
      << "the registry does not enforce the key's access list here";

  EXPECT_EQ("C:\\Apps\\Quorlin.exe", StoredPath());
  EXPECT_FALSE(WriteLauncherPath("C:\\Other\\Quorlin.exe"));
  EXPECT_EQ("C:\\Apps\\Quorlin.exe\0"s, ReadValue().bytes);
}

// A visible top-level dialog-class window of `process` titled `title` (any title when null):
// with `launcherDialog` the plug-in's dialog (it holds the path box), otherwise any other (a
// message box, the browse window).
struct WindowSearch {
  DWORD process;
  const char* title;
  bool launcherDialog;
  // found is the last match EnumWindows visits and count the number of matches, so a caller can
  // detect duplicates.
  HWND found;
  int count;
};

// Always returns TRUE so every top-level window is visited; whether the window holds the path box
// separates the plug-in's dialog from other dialog-class windows with the same title.
BOOL CALLBACK MatchWindow(HWND window, LPARAM data) {
  WindowSearch& s = *reinterpret_cast<WindowSearch*>(data);
  char className[32] = "", text[256] = "";
  GetClassNameA(window, className, sizeof className);
  GetWindowTextA(window, text, sizeof text);
  if (wt::ProcessOf(window) == s.process && IsWindowVisible(window) && lstrcmpA(className, "#32770") == 0 &&
      (!s.title || lstrcmpA(text, s.title) == 0) && (GetDlgItem(window, kPathBox) != nullptr) == s.launcherDialog) {
    s.found = window;
    ++s.count;
  }
  return TRUE;
}

WindowSearch SearchWindows(DWORD process, const char* title, bool launcherDialog) {
  WindowSearch search = {process, title, launcherDialog, nullptr, 0};
  EnumWindows(MatchWindow, reinterpret_cast<LPARAM>(&search));
  return search;
}

HWND FindWindowOf(DWORD process, const char* title, bool launcherDialog) {
  return SearchWindows(process, title, launcherDialog).found;
}

// Polls until a match appears or the wait ends, then gives null.
HWND WaitForWindowOf(DWORD process, const char* title, bool launcherDialog, DWORD milliseconds = kWait) {
  HWND found = nullptr;
  wt::WaitFor([&] { return (found = FindWindowOf(process, title, launcherDialog)) != nullptr; }, milliseconds);
  return found;
}

// At most 1023 characters are read; a missing control leaves the empty string.
std::string TextOf(HWND window, int id) {
  char text[1024] = "";
  GetDlgItemTextA(window, id, text, sizeof text);
  return text;
}

// The text of a message box: its text control is 0xFFFF.
std::string BoxText(HWND box) { return TextOf(box, 0xFFFF); }

// The colour that dominates a message box's icon as the screen shows it: 'r' for the error
// icon's red, 'y' for the warning icon's yellow. (Icon handles cannot be compared across
// processes under Wine.)
char BoxIconColour(HWND box) {
  RECT r;
  // Without the icon control the answer is '?'.
  if (!GetWindowRect(GetDlgItem(box, 0x0440), &r)) return '?';
  int red = 0, yellow = 0;
  for (COLORREF p : wt::ScreenPixels(r)) {
    const int cr = GetRValue(p), cg = GetGValue(p), cb = GetBValue(p);
    red += cr > 160 && cg < 100 && cb < 100;
    // Red means red above 160 with green and blue below 100; yellow means red above 180, green
    // above 160 and blue below 100: (200, 50, 50) is red, (220, 200, 40) yellow.
    yellow += cr > 180 && cg > 160 && cb < 100;
  }
  // More than 20 red pixels outnumbering the yellow ones give 'r', else more than 20 yellow give
  // 'y'; '-' means neither was seen.
  if (red > 20 && red > yellow) return 'r';
  if (yellow > 20) return 'y';
  return '-';
}

// The icon's colour once the box has painted it (it is visible a moment before).
char PaintedIconColour(HWND box) {
  char colour = '-';
  // '-' may only mean the icon is not painted yet, so this retries for up to 3 s.
  wt::WaitFor([&] { return (colour = BoxIconColour(box)) != '-'; }, 3000);
  return colour;
}

class LauncherPlugin : public ::testing::Test {
 protected:
  void SetUp() override {
    // Later checks find the program by class and title, so a leftover instance would be taken for
    // one started here.
    ASSERT_EQ(nullptr, FindWindowA(QUORLIN_WINDOW_CLASS, QUORLIN_WINDOW_TITLE)) << "a Quorlin from an earlier test still runs";
    DeleteKey();
    // The plug-in goes into the player's Plugins folder and the program's executable beside it,
    // where the stored-path tests point.
    ASSERT_TRUE(CreateDirectoryA((folder.Path() + "Plugins").c_str(), nullptr));
    ASSERT_TRUE(folder.CopyIn("gen_qll.dll", "Plugins\\gen_qll.dll"));
    ASSERT_TRUE(folder.CopyIn("testplayer.exe", "Winamp.exe"));
    ASSERT_TRUE(folder.CopyIn("Quorlin.exe", "Quorlin.exe"));
  }

  void TearDown() override {
    // The player is closed first; any instance of the program still open afterwards is closed
    // directly.
    ClosePlayer();
    if (HWND main = FindWindowA(QUORLIN_WINDOW_CLASS, QUORLIN_WINDOW_TITLE)) {
      // SMTO_ABORTIFHUNG and the timeout keep TearDown from waiting forever on a window that
      // stopped answering.
      SendMessageTimeoutA(main, WM_CLOSE, 0, 0, SMTO_ABORTIFHUNG, 5000, nullptr);
      wt::WaitFor([] { return !FindWindowA(QUORLIN_WINDOW_CLASS, QUORLIN_WINDOW_TITLE); }, kWait);
    }
    DeleteKey();
  }

  std::string QuorlinPath() const { return folder.Path() + "Quorlin.exe"; }

  void StartPlayer() {
    // The /journal: argument names journal.txt in the temp folder, which PlayerJournalHas reads
    // back.
    ASSERT_TRUE(player.Start(folder.Path() + "Winamp.exe", "/journal:" + folder.Path() + "journal.txt", folder.Path()));
  }

  HWND PlayerWindow() const {
    HWND window = nullptr;
    // The class alone could match another process's window, so the owning process is checked too.
    wt::WaitFor([&] { return (window = FindWindowA("Winamp v1.x", nullptr)) && wt::ProcessOf(window) == player.Id(); },
                kWait);
    return window;
  }

  bool PlayerJournalHas(const std::string& entry) const {
    return wt::WaitFor([&] { return folder.ReadFile("journal.txt").find(entry) != std::string::npos; }, kWait);
  }

  // The error box of a start without a usable path, answered with OK; then the dialog.
  HWND AnswerNoPathBox() {
    HWND box = WaitForWindowOf(player.Id(), "Quorlin Launcher", false);
    if (!box) return nullptr;
    EXPECT_EQ("Error read path to Quorlin... Please re-type...", BoxText(box));
    EXPECT_EQ('r', PaintedIconColour(box)) << "not the error icon";
    EXPECT_EQ(nullptr, GetWindow(box, GW_OWNER));
    PostMessageA(box, WM_COMMAND, IDOK, 0);
    // After OK the plug-in's dialog follows; it differs from the box by holding the path box.
    return WaitForWindowOf(player.Id(), "Quorlin Launcher", true);
  }

  // Closes the dialogs and boxes the plug-in has open, then the player by its close command.
  void ClosePlayer() {
    if (!player.Running()) return;
    // Windows other than the dialog, then the dialog, then others again, each given at most 2 s to
    // close, before the player itself.
    for (bool launcherDialog : {false, true, false})
      if (HWND open = FindWindowOf(player.Id(), nullptr, launcherDialog))
        SendMessageTimeoutA(open, WM_CLOSE, 0, 0, SMTO_ABORTIFHUNG, 2000, nullptr);
    if (HWND window = FindWindowA("Winamp v1.x", nullptr))
      SendMessageTimeoutA(window, WM_COMMAND, 40001, 0, SMTO_ABORTIFHUNG, 5000, nullptr);
    EXPECT_TRUE(player.WaitExit(kWait)) << "the player did not close";
  }

  wt::TempFolder folder;
  wt::Process player;
};

TEST_F(LauncherPlugin, TheOneExportHandsOverTheRecord) {
  HMODULE plugin = LoadLibraryA((folder.Path() + "Plugins\\gen_qll.dll").c_str());
  ASSERT_NE(nullptr, plugin);
  // Laid out to match the record the export returns, as far as the fields read here: version,
  // description and the three procedures.
  struct Record {
    int version;
    const char* description;
    void *init, *config, *quit;
    HWND parent;
    HINSTANCE instance;
  };
  auto get = ExportedFunction<Record* (*)()>(plugin, "winampGetGeneralPurposePlugin");
  ASSERT_NE(nullptr, get);
  Record* record = get();
  EXPECT_EQ(0x10, record->version);
  EXPECT_STREQ("Quorlin Launcher 1.0", record->description);
  EXPECT_TRUE(record->init && record->config && record->quit);

  auto* base = reinterpret_cast<const BYTE*>(plugin);
  auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + reinterpret_cast<const IMAGE_DOS_HEADER*>(base)->e_lfanew);
  // e_lfanew locates the NT headers, whose export data directory entry gives the export table's
  // address relative to the image base.
  auto* exports = reinterpret_cast<const IMAGE_EXPORT_DIRECTORY*>(
      base + nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT].VirtualAddress);
  // Exactly one function and one name: the record getter is the library's only export.
  EXPECT_EQ(1u, exports->NumberOfFunctions);
  EXPECT_EQ(1u, exports->NumberOfNames);
  FreeLibrary(plugin);
}

TEST_F(LauncherPlugin, WithoutAUsablePathTheErrorBoxThenTheDialogShowWhatWasRead) {
  struct Case {
    const char* name;
    bool key, value;
    std::string path, shown;
  };
  const Case cases[] = {
      {"first use: no key", false, false, "", "Error open registry key."},
      {"the key without the value", true, false, "", "Error query value."},
      {"the empty path a cancelled browse leaves", true, true, "", ""},
      {"a path that begins with Error", true, true, "Error\\Quorlin.exe", "Error\\Quorlin.exe"},
  };
  for (const Case& c : cases) {
    // Each row sets up its registry state, starts the player, and expects the dialog to show what
    // was read, error text included.
    SCOPED_TRACE(c.name);
    DeleteKey();
    if (c.key) {
      ASSERT_TRUE(StoreValue(REG_EXPAND_SZ, c.path + '\0', c.value));
    }
    StartPlayer();
    HWND dialog = AnswerNoPathBox();
    ASSERT_NE(nullptr, dialog) << "no dialog after the error box";
    EXPECT_EQ(c.shown, TextOf(dialog, kPathBox));
    EXPECT_EQ(nullptr, FindWindowA(QUORLIN_WINDOW_CLASS, QUORLIN_WINDOW_TITLE)) << "Quorlin started without a path";
    PostMessageA(dialog, WM_CLOSE, 0, 0);
    EXPECT_TRUE(PlayerJournalHas("PLUGIN init gen_qll.dll 0"));
    ClosePlayer();
    EXPECT_TRUE(PlayerJournalHas("PLUGIN quit gen_qll.dll")) << "the player's exit without Quorlin";
    // Emptying the journal keeps the next row from matching this row's entries.
    ASSERT_TRUE(folder.WriteFile("journal.txt", ""));
  }
}

TEST_F(LauncherPlugin, TheDialogIsCentredAtItsSizeAndOpensOnlyOnce) {
  StartPlayer();
  HWND dialog = AnswerNoPathBox();
  ASSERT_NE(nullptr, dialog);
  RECT r;
  GetWindowRect(dialog, &r);
  // Placed by position: left is half the screen width minus 175 and top half the height minus 75,
  // so 1024 by 768 gives 337 and 309; the frame is 351 by 190.
  EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN) / 2 - 175, r.left);
  EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN) / 2 - 75, r.top);
  EXPECT_EQ(351, r.right - r.left);
  EXPECT_EQ(190, r.bottom - r.top);
  EXPECT_EQ(PlayerWindow(), GetWindow(dialog, GW_OWNER));
  EXPECT_EQ(0u, TextOf(dialog, 157).find("Quorlin Launcher version 1.0\r\n"));
  EXPECT_EQ("About Author", TextOf(dialog, 152));
  EXPECT_EQ("...", TextOf(dialog, kBrowseButton));
  // The path box refuses typing (ES_READONLY).
  EXPECT_TRUE(GetWindowLongA(GetDlgItem(dialog, kPathBox), GWL_STYLE) & ES_READONLY);

  // Esc's cancel command leaves it open (sent: handled when the call returns, and an ended
  // dialog is hidden at once); the close box ends it.
  ASSERT_TRUE(SendMessageTimeoutA(dialog, WM_COMMAND, IDCANCEL, 0, SMTO_NORMAL, kWait, nullptr));
  EXPECT_TRUE(IsWindow(dialog) && IsWindowVisible(dialog));
  PostMessageA(dialog, WM_CLOSE, 0, 0);
  ASSERT_TRUE(PlayerJournalHas("PLUGIN init gen_qll.dll 0"));

  // The player's configure item, twice: one dialog.
  PostMessageA(PlayerWindow(), WM_SYSCOMMAND, kConfigureFirstPlugin, 0);
  dialog = WaitForWindowOf(player.Id(), "Quorlin Launcher", true);
  ASSERT_NE(nullptr, dialog) << "configure opened no dialog";
  // The second sent: it returns once the plug-in's configure call has returned.
  ASSERT_TRUE(SendMessageTimeoutA(PlayerWindow(), WM_SYSCOMMAND, kConfigureFirstPlugin, 0, SMTO_NORMAL, kWait, nullptr))
      << "the second configure call did not return";
  ASSERT_TRUE(wt::WaitFor(
      [&] {
        std::string journal = folder.ReadFile("journal.txt");
        size_t first = journal.find("PLUGIN config gen_qll.dll");
        // Two config entries show that both configure calls reached the plug-in, while only one
        // dialog exists.
        return first != std::string::npos && journal.find("PLUGIN config gen_qll.dll", first + 1) != std::string::npos;
      },
      kWait));
  EXPECT_EQ(1, SearchWindows(player.Id(), "Quorlin Launcher", true).count);
}

TEST_F(LauncherPlugin, AnyWindowWithTheDialogsTitleKeepsTheDialogClosed) {
  // A hidden STATIC window of this test process carrying the dialog's title; after the box is
  // answered, no dialog of the player appears.
  HWND other = CreateWindowExA(0, "STATIC", "Quorlin Launcher", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(nullptr, other);
  StartPlayer();
  HWND box = WaitForWindowOf(player.Id(), "Quorlin Launcher", false);
  ASSERT_NE(nullptr, box);
  PostMessageA(box, WM_COMMAND, IDOK, 0);
  EXPECT_TRUE(PlayerJournalHas("PLUGIN init gen_qll.dll 0")) << "init waits for a dialog";
  EXPECT_EQ(nullptr, FindWindowOf(player.Id(), nullptr, true));
  DestroyWindow(other);
}

TEST_F(LauncherPlugin, WithAStoredPathThePlayersStartStartsQuorlinAndItsExitClosesIt) {
  ASSERT_TRUE(StorePath(QuorlinPath()));
  StartPlayer();
  HWND main = wt::WaitForWindow(QUORLIN_WINDOW_CLASS, QUORLIN_WINDOW_TITLE, kWait);
  ASSERT_NE(nullptr, main) << "Quorlin did not start";
  // SYNCHRONIZE allows waiting for its exit below; the query rights allow reading its executable's
  // path.
  HANDLE quorlin = OpenProcess(SYNCHRONIZE | PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, wt::ProcessOf(main));
  ASSERT_NE(nullptr, quorlin);
  char image[MAX_PATH] = "";
  DWORD size = sizeof image;
  QueryFullProcessImageNameA(quorlin, 0, image, &size);
  EXPECT_EQ(0, lstrcmpiA(QuorlinPath().c_str(), image)) << image;
  EXPECT_TRUE(PlayerJournalHas("PLUGIN init gen_qll.dll 0"));

  ClosePlayer();
  EXPECT_TRUE(PlayerJournalHas("PLUGIN quit gen_qll.dll"));
  EXPECT_EQ(static_cast<DWORD>(WAIT_OBJECT_0), WaitForSingleObject(quorlin, kWait)) << "Quorlin did not close";
  CloseHandle(quorlin);
  EXPECT_TRUE(folder.Exists("Quorlin.ini")) << "Quorlin did not shut down in order";
}

TEST_F(LauncherPlugin, QuorlinAlreadyRunningIsStartedAgainAndTheSecondCopyEndsSilently) {
  ASSERT_TRUE(StorePath(QuorlinPath()));
  wt::Process first;
  ASSERT_TRUE(first.Start(QuorlinPath(), "", folder.Path()));
  HWND main = wt::WaitForWindow(QUORLIN_WINDOW_CLASS, QUORLIN_WINDOW_TITLE, kWait);
  ASSERT_NE(nullptr, main);

  // The player in a job of its own: what it starts joins the job and is counted there.
  HANDLE job = CreateJobObjectA(nullptr, nullptr);
  ASSERT_NE(nullptr, job);
  StartPlayer();
  ASSERT_TRUE(AssignProcessToJobObject(job, player.Handle()));
  JOBOBJECT_BASIC_ACCOUNTING_INFORMATION counts = {};
  EXPECT_TRUE(wt::WaitFor(
      [&] {
        QueryInformationJobObject(job, JobObjectBasicAccountingInformation, &counts, sizeof counts, nullptr);
        // TotalProcesses 2 means the player plus one started copy; ActiveProcesses 1 means that
        // copy has already ended while the player runs.
        return counts.TotalProcesses == 2 && counts.ActiveProcesses == 1;
      },
      kWait))
      << "started " << counts.TotalProcesses - 1 << ", still running " << counts.ActiveProcesses;
  EXPECT_TRUE(PlayerJournalHas("PLUGIN init gen_qll.dll 0"));
  EXPECT_EQ(main, FindWindowA(QUORLIN_WINDOW_CLASS, QUORLIN_WINDOW_TITLE));
  EXPECT_TRUE(first.Running());
  CloseHandle(job);

  ClosePlayer();
  // Closing the player also ends the instance it did not start itself.
  EXPECT_TRUE(first.WaitExit(kWait)) << "the first Quorlin did not close with the player";
}

TEST_F(LauncherPlugin, AFailedStartShowsTheShellsTextUnderCaptionError) {
  // A stored path to a file that does not exist in the folder.
  ASSERT_TRUE(StorePath(folder.Path() + "Missing.exe"));
  StartPlayer();
  HWND box = WaitForWindowOf(player.Id(), "Error", false);
  ASSERT_NE(nullptr, box);
  // The shell's own message for a missing file, shown under the caption Error.
  EXPECT_EQ("File not found.", BoxText(box));
  EXPECT_EQ('y', PaintedIconColour(box)) << "not the warning icon";
  EXPECT_EQ(nullptr, GetWindow(box, GW_OWNER));
  PostMessageA(box, WM_COMMAND, IDOK, 0);
  EXPECT_TRUE(PlayerJournalHas("PLUGIN init gen_qll.dll 0"));
  EXPECT_EQ(nullptr, FindWindowOf(player.Id(), nullptr, true)) << "a failed start opened the dialog";
}

// Picks the first item whose name starts with `prefix` among the browse window's open items,
// by typing it into the tree, and answers `button`. The characters are sent: the tree has
// selected what they name when the last call returns.
void AnswerBrowse(HWND browse, const std::string& prefix, int button) {
  // Without a tree nothing is typed and only the button is answered.
  if (HWND tree = FindWindowExA(browse, nullptr, "SysTreeView32", nullptr)) {
    // The key data (repeat count 1) must not be 0: Wine's tree ignores such characters.
    for (char c : prefix)
      SendMessageTimeoutA(tree, WM_CHAR, static_cast<unsigned char>(c), 1, SMTO_NORMAL, kWait, nullptr);
  }
  // Posted: the button's command is handled after the typed characters, which were sent.
  PostMessageA(browse, WM_COMMAND, button, 0);
}

TEST_F(LauncherPlugin, BrowseStoresThePickedFileAtOnceAndACancelTheEmptyPath) {
  using namespace std::string_literals;
  char desktop[MAX_PATH] = "";
  ASSERT_EQ(S_OK, SHGetFolderPathA(nullptr, CSIDL_DESKTOPDIRECTORY, nullptr, 0, desktop));
  // The process id in the name, e.g. qlpick1234.exe, keeps the file distinct per test process
  // while "qlpick" still selects it.
  const std::string picked = std::string(desktop) + "\\qlpick" + std::to_string(GetCurrentProcessId()) + ".exe";
  ASSERT_TRUE(CopyFileA(QuorlinPath().c_str(), picked.c_str(), FALSE));

  StartPlayer();
  HWND dialog = AnswerNoPathBox();
  ASSERT_NE(nullptr, dialog);
  PostMessageA(dialog, WM_COMMAND, kBrowseButton, 0);
  // With no title and launcherDialog false, any other dialog-class window of the player is taken
  // as the browse window.
  HWND browse = WaitForWindowOf(player.Id(), nullptr, false);
  ASSERT_NE(nullptr, browse) << "no browse window";
  EXPECT_EQ(PlayerWindow(), GetWindow(browse, GW_OWNER));
  AnswerBrowse(browse, "qlpick", IDOK);
  EXPECT_TRUE(wt::WaitFor([&] { return TextOf(dialog, kPathBox) == picked; }, kWait)) << TextOf(dialog, kPathBox);
  // The picked path is already in the registry, with its zero, while the dialog is still open.
  EXPECT_EQ(picked + '\0', ReadValue().bytes);

  PostMessageA(dialog, WM_COMMAND, kBrowseButton, 0);
  browse = WaitForWindowOf(player.Id(), nullptr, false);
  ASSERT_NE(nullptr, browse);
  // An empty prefix types nothing; cancelling stores the empty path.
  AnswerBrowse(browse, "", IDCANCEL);
  EXPECT_TRUE(wt::WaitFor([&] { return TextOf(dialog, kPathBox).empty(); }, kWait)) << TextOf(dialog, kPathBox);
  EXPECT_EQ("\0"s, ReadValue().bytes);
  ClosePlayer();
  DeleteFileA(picked.c_str());
}

TEST_F(LauncherPlugin, AKeyReadableButNotWritableStillStartsQuorlin) {
  using namespace std::string_literals;
  ASSERT_TRUE(StorePath(QuorlinPath()));
  // The path can still be read, so the program starts, but no new path can be stored.
  ASSERT_TRUE(MakeKeyReadOnly());
  StartPlayer();
  ASSERT_NE(nullptr, wt::WaitForWindow(QUORLIN_WINDOW_CLASS, QUORLIN_WINDOW_TITLE, kWait)) << "Quorlin did not start";
  ASSERT_TRUE(PlayerJournalHas("PLUGIN init gen_qll.dll 0"));

  PostMessageA(PlayerWindow(), WM_SYSCOMMAND, kConfigureFirstPlugin, 0);
  HWND dialog = WaitForWindowOf(player.Id(), "Quorlin Launcher", true);
  ASSERT_NE(nullptr, dialog);
  EXPECT_EQ(QuorlinPath(), TextOf(dialog, kPathBox));
  PostMessageA(dialog, WM_COMMAND, kBrowseButton, 0);
  HWND browse = WaitForWindowOf(player.Id(), nullptr, false);
  ASSERT_NE(nullptr, browse);
  AnswerBrowse(browse, "", IDCANCEL);
  // The cancelled browse tries to store the empty path; the write is refused and the path box
  // shows the write error instead.
  EXPECT_TRUE(wt::WaitFor([&] { return TextOf(dialog, kPathBox) == "Error write data to registry..."; }, kWait))
      << TextOf(dialog, kPathBox);
  EXPECT_EQ(QuorlinPath() + '\0', ReadValue().bytes) << "the stored path changed";
}

}  // namespace
