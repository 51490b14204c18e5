// The settings dialog, the About dialog and the hotkey help of the real Quorlin.exe, opened by
// their tray commands and read back from this process, the way a user sees them.
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "quorlin_wire.h"
#include "resources/resource_ids.h"
#include "support/quorlin_fixture.h"
#include "support/wine_support.h"

namespace {

constexpr DWORD kWait = wt::kProgramWait;

struct DialogSearch {
  DWORD process;
  std::vector<HWND> found;
};

BOOL CALLBACK KeepDialogOf(HWND window, LPARAM data) {
  auto* search = reinterpret_cast<DialogSearch*>(data);
  char cls[16] = {};
  GetClassNameA(window, cls, sizeof cls);
  if (std::string(cls) == "#32770" && IsWindowVisible(window) && wt::ProcessOf(window) == search->process)
    search->found.push_back(window);
  return TRUE;
}

// The visible dialog-class windows of a process.
std::vector<HWND> DialogsOf(DWORD process) {
  DialogSearch search{process, {}};
  EnumWindows(KeepDialogOf, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

std::string TitleOf(HWND window) {
  char text[256] = {};
  GetWindowTextA(window, text, sizeof text);
  return text;
}

BOOL CALLBACK AppendStaticText(HWND child, LPARAM data) {
  char cls[16] = {};
  GetClassNameA(child, cls, sizeof cls);
  if (std::string(cls) == "Static") *reinterpret_cast<std::string*>(data) += " | " + TitleOf(child);
  return TRUE;
}

// The titles and labels of a process's dialogs, to tell in a failure which one appeared.
std::string DescribeDialogsOf(DWORD process) {
  std::string description;
  for (HWND d : DialogsOf(process)) {
    description += "[" + TitleOf(d);
    if (TitleOf(d) != "Quorlin Settings") EnumChildWindows(d, AppendStaticText, reinterpret_cast<LPARAM>(&description));
    description += "] ";
  }
  return description;
}

std::wstring WideTitleOf(HWND window) {
  wchar_t text[256] = {};
  GetWindowTextW(window, text, 256);
  return text;
}

// Waits for a dialog of `process` titled `title` in Unicode.
HWND WaitForWideDialog(DWORD process, const std::wstring& title) {
  HWND found = nullptr;
  wt::WaitFor(
      [&] {
        for (HWND d : DialogsOf(process))
          if (WideTitleOf(d) == title) found = d;
        return found != nullptr;
      },
      kWait);
  return found;
}

// Waits for a dialog of `process` titled `title`.
HWND WaitForDialog(DWORD process, const std::string& title) {
  HWND found = nullptr;
  wt::WaitFor(
      [&] {
        for (HWND d : DialogsOf(process))
          if (TitleOf(d) == title) found = d;
        return found != nullptr;
      },
      kWait);
  return found;
}

std::string Text(HWND dialog, int id) {
  char text[1024] = {};
  GetDlgItemTextA(dialog, id, text, sizeof text);
  return text;
}

std::wstring WideText(HWND dialog, int id) {
  wchar_t text[512] = {};
  GetDlgItemTextW(dialog, id, text, 512);
  return text;
}

// An entry of a list. Asked from another process, Wine hands over only the first character of
// CB_GETLBTEXT's ANSI form: the Unicode form is asked.
std::wstring WideEntry(HWND dialog, int index, int list = IDC_TIMER_ACTION) {
  wchar_t wide[128] = {};
  SendDlgItemMessageW(dialog, list, CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(wide));
  return wide;
}

// An entry of the action list, converted here.
std::string Entry(HWND dialog, int index) {
  const std::wstring wide = WideEntry(dialog, index);
  char text[256] = {};
  WideCharToMultiByte(CP_ACP, 0, wide.c_str(), -1, text, sizeof text, nullptr, nullptr);
  return text;
}

bool Checked(HWND dialog, int id) { return SendDlgItemMessageA(dialog, id, BM_GETCHECK, 0, 0) == BST_CHECKED; }

void SetText(HWND dialog, int id, const std::string& text) { SetDlgItemTextA(dialog, id, text.c_str()); }

RECT RectOf(HWND window) {
  RECT r{};
  GetWindowRect(window, &r);
  return r;
}

// The dialogs stand centred on the screen, at the size their templates give them: the group
// box that ends the template on the right and the one that ends it at the bottom end within
// a few pixels of the client area's edges.
void ExpectCentredAndFitted(HWND dialog, int rightmost, int lowest) {
  RECT r = RectOf(dialog);
  EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN) / 2 - (r.right - r.left) / 2, r.left);
  EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN) / 2 - (r.bottom - r.top) / 2, r.top);
  RECT client{};
  GetClientRect(dialog, &client);
  POINT corner{client.right, client.bottom};
  ClientToScreen(dialog, &corner);
  RECT right = RectOf(GetDlgItem(dialog, rightmost)), bottom = RectOf(GetDlgItem(dialog, lowest));
  EXPECT_GE(corner.x - right.right, 0);
  EXPECT_LE(corner.x - right.right, 4);
  EXPECT_GE(corner.y - bottom.bottom, 0);
  EXPECT_LE(corner.y - bottom.bottom, 4);
}

bool Closes(HWND window) {
  PostMessageA(window, WM_CLOSE, 0, 0);
  return wt::WaitFor([&] { return !IsWindow(window); }, kWait);
}

class DialogTest : public wt::QuorlinFixture {
 protected:
  std::string SettingsPath() const { return folder.Path() + "Quorlin.ini"; }

  HWND Start(const std::string& ini) {
    if (!folder.WriteFile("Quorlin.ini", ini)) return nullptr;
    return main_ = StartQuorlin();
  }

  void Command(WORD id) { PostMessageA(main_, WM_COMMAND, id, 0); }

  // A command posted before this one has been handled once the file shows the timer action
  // 19 that tray command 220 stores.
  bool CommandsHandled() {
    WritePrivateProfileStringA("Timer", "Action", "1", SettingsPath().c_str());
    Command(220);
    return wt::WaitFor([&] { return IniValue("Timer", "Action") == "19"; }, kWait);
  }

  HWND main_ = nullptr;
};

const char kEnglishSettings[] =
    "[Main]\r\nWinAmpPath=C:\\Players\\Winamp\\\r\nLang=\r\nHideProgram=False\r\nWarningOnClose=True\r\n"
    "AutoSavePls=False\r\n"
    "[Hot Info]\r\nShowWinampStatus=True\r\nShowInfoOnPlay=False\r\nShowRepeatStatus=True\r\n"
    "ShowShuffleStatus=False\r\nShowPrevNextTrackInfo=True\r\n"
    "[RemoteControl]\r\nListenPort=8080\r\nEnabled=False\r\nUserName=QLUser\r\nPassword=Uy9k\r\n"
    "[Font]\r\nName=Arial\r\nDelimiter=-\r\nWidth=0\r\nHeight=32\r\nItalic=True\r\nStrikeOut=False\r\n"
    "Underline=False\r\nColor=65280\r\nCycle=2000\r\n"
    "[Timer]\r\nAutoSavePlsTime=3\r\nMinToAction=7\r\nTimeToAction=23:15\r\nAction=6\r\n";

TEST_F(DialogTest, SettingsShowTheFileInTheLanguageTextsAndClosingStoresEveryField) {
  ASSERT_NE(nullptr, Start(kEnglishSettings));
  // Edited by hand while the program runs: the dialog shows the file, not the memory.
  ASSERT_TRUE(WritePrivateProfileStringA("Timer", "MinToAction", "9", SettingsPath().c_str()));
  Command(IDM_SETTINGS);
  HWND dialog = WaitForDialog(quorlin.Id(), "Quorlin Settings");
  ASSERT_NE(nullptr, dialog);

  EXPECT_EQ("C:\\Players\\Winamp\\", Text(dialog, IDC_WINAMP_PATH));
  EXPECT_TRUE(GetWindowLongA(GetDlgItem(dialog, IDC_WINAMP_PATH), GWL_STYLE) & ES_READONLY);
  const struct {
    int id;
    bool checked;
  } checks[] = {{IDC_HIDE_PROGRAM, false},       {IDC_WARNING_ON_CLOSE, true},   {IDC_AUTOSAVE_PLS, false},
                {IDC_SHOW_WINAMP_STATUS, true},  {IDC_SHOW_INFO_ON_PLAY, false}, {IDC_SHOW_REPEAT_STATUS, true},
                {IDC_SHOW_SHUFFLE_STATUS, false}, {IDC_SHOW_PREV_NEXT_INFO, true}, {IDC_RC_ENABLED, false}};
  for (const auto& c : checks) EXPECT_EQ(c.checked, Checked(dialog, c.id)) << c.id;
  const struct {
    int id;
    const char* text;
  } texts[] = {{IDC_FONT_NAME, "Arial"},  {IDC_FONT_DELIMITER, "-"},   {IDC_FONT_WIDTH, "0"},
               {IDC_FONT_HEIGHT, "32"},   {IDC_FONT_COLOR, "65280"},   {IDC_FONT_CYCLE, "2000"},
               {IDC_AUTOSAVE_PLS_TIME, "3"}, {IDC_MIN_TO_ACTION, "9"}, {IDC_TIME_TO_ACTION, "23:15"},
               {IDC_RC_PORT, "8080"},     {IDC_RC_USER, "QLUser"},     {IDC_RC_PASSWORD, "S/d"}};
  for (const auto& t : texts) EXPECT_EQ(t.text, Text(dialog, t.id)) << t.id;
  HWND actions = GetDlgItem(dialog, IDC_TIMER_ACTION);
  EXPECT_EQ(20, SendMessageA(actions, CB_GETCOUNT, 0, 0));
  EXPECT_EQ(5, SendMessageA(actions, CB_GETCURSEL, 0, 0));
  EXPECT_EQ("Play Track", Entry(dialog, 0));
  EXPECT_EQ("Macros", Entry(dialog, 19));
  // Texts of the [Settings] section: by identifier, and labels by their resource text.
  EXPECT_EQ("Main Settings", Text(dialog, IDC_GB_MAIN));
  EXPECT_EQ("Warning  Message on Close", Text(dialog, IDC_WARNING_ON_CLOSE));
  EXPECT_NE(nullptr, FindWindowExA(dialog, nullptr, "Static", "Cycle :"));
  EXPECT_EQ(nullptr, FindWindowExA(dialog, nullptr, "Static", "Delay :"));
  ExpectCentredAndFitted(dialog, IDC_GB_FONT, IDC_SETTINGS_CANCEL);

  // A second Settings command while it is open does nothing.
  Command(IDM_SETTINGS);
  ASSERT_TRUE(CommandsHandled());
  EXPECT_EQ(1u, DialogsOf(quorlin.Id()).size()) << DescribeDialogsOf(quorlin.Id());

  SetText(dialog, IDC_FONT_CYCLE, "");
  SetText(dialog, IDC_FONT_NAME, "Tahoma");
  SetText(dialog, IDC_RC_PORT, "70000");
  SetText(dialog, IDC_TIME_TO_ACTION, "07:30");
  SetText(dialog, IDC_RC_PASSWORD, "new pw");
  SendDlgItemMessageA(dialog, IDC_RC_ENABLED, BM_SETCHECK, BST_CHECKED, 0);
  SendDlgItemMessageA(dialog, IDC_WARNING_ON_CLOSE, BM_SETCHECK, BST_UNCHECKED, 0);
  SendMessageA(actions, CB_SETCURSEL, 19, 0);
  ASSERT_TRUE(Closes(dialog));

  const struct {
    const char* section;
    const char* key;
    const char* value;
  } stored[] = {{"Font", "Cycle", "0"},          {"Font", "Name", "Tahoma"},
                {"RemoteControl", "ListenPort", "70000"}, {"Timer", "TimeToAction", "07:30"},
                {"RemoteControl", "Password", "bmV3IHB3"}, {"RemoteControl", "Enabled", "True"},
                {"Main", "WarningOnClose", "False"}, {"Timer", "Action", "20"},
                {"Timer", "MinToAction", "9"},     {"Font", "Height", "32"},
                {"Font", "Italic", "True"},        {"Main", "WinAmpPath", "C:\\Players\\Winamp\\"}};
  for (const auto& s : stored) EXPECT_EQ(s.value, IniValue(s.section, s.key)) << s.key;
  // Open again once closed.
  Command(IDM_SETTINGS);
  HWND again = WaitForDialog(quorlin.Id(), "Quorlin Settings");
  ASSERT_NE(nullptr, again);
  EXPECT_TRUE(Closes(again));
}

TEST_F(DialogTest, SetDefaultSavesAtOnceAndAnUntouchedPasswordStaysAsStored) {
  // "80417" is no base64 of anything: decoded and encoded again it would become "8041".
  std::string ini = kEnglishSettings;
  ini.replace(ini.find("Password=Uy9k"), 13, "Password=80417");
  ASSERT_NE(nullptr, Start(ini));
  Command(IDM_SETTINGS);
  HWND dialog = WaitForDialog(quorlin.Id(), "Quorlin Settings");
  ASSERT_NE(nullptr, dialog);

  PostMessageA(dialog, WM_COMMAND, IDC_FONT_DEFAULT, 0);
  // The save writes key after key: wait for the last of them.
  EXPECT_TRUE(wt::WaitFor([&] { return IniValue("Font", "Color") == "255" && IniValue("Font", "Cycle") == "2000"; }, kWait));
  EXPECT_EQ("Comic Sans MS", IniValue("Font", "Name"));
  EXPECT_EQ("15", IniValue("Font", "Width"));
  EXPECT_EQ("70", IniValue("Font", "Height"));
  EXPECT_EQ("True", IniValue("Font", "Italic"));
  EXPECT_EQ("Comic Sans MS", Text(dialog, IDC_FONT_NAME));
  EXPECT_EQ("70", Text(dialog, IDC_FONT_HEIGHT));

  SetText(dialog, IDC_FONT_WIDTH, "20");
  ASSERT_TRUE(Closes(dialog));
  EXPECT_EQ("20", IniValue("Font", "Width"));
  EXPECT_EQ("80417", IniValue("RemoteControl", "Password"));
}

// A dialog of the process other than `except`.
HWND OtherDialog(DWORD process, HWND except) {
  HWND found = nullptr;
  wt::WaitFor(
      [&] {
        for (HWND d : DialogsOf(process))
          if (d != except) found = d;
        return found != nullptr;
      },
      kWait);
  return found;
}

TEST_F(DialogTest, CancelledChoosersChangeNothingAndAChosenPointSizeIsStoredAsAHeight) {
  ASSERT_NE(nullptr, Start(kEnglishSettings));
  Command(IDM_SETTINGS);
  HWND dialog = WaitForDialog(quorlin.Id(), "Quorlin Settings");
  ASSERT_NE(nullptr, dialog);
  const std::string before = folder.ReadFile("Quorlin.ini");

  for (int id : {IDC_SELECT_FONT, IDC_BROWSE_WINAMP}) {
    SCOPED_TRACE(id);
    PostMessageA(dialog, WM_COMMAND, id, 0);
    HWND chooser = OtherDialog(quorlin.Id(), dialog);
    ASSERT_NE(nullptr, chooser);
    PostMessageA(chooser, WM_COMMAND, IDCANCEL, 0);
    ASSERT_TRUE(wt::WaitFor([&] { return !IsWindow(chooser); }, kWait));
    wt::WaitFor([] { return false; }, 200);
    EXPECT_EQ(before, folder.ReadFile("Quorlin.ini"));
    EXPECT_EQ("Arial", Text(dialog, IDC_FONT_NAME));
    EXPECT_EQ("C:\\Players\\Winamp\\", Text(dialog, IDC_WINAMP_PATH));
  }

  PostMessageA(dialog, WM_COMMAND, IDC_SELECT_FONT, 0);
  HWND chooser = OtherDialog(quorlin.Id(), dialog);
  ASSERT_NE(nullptr, chooser);
  constexpr int kSizeBox = 0x472;  // the chooser's size list
  ASSERT_NE(CB_ERR, SendDlgItemMessageA(chooser, kSizeBox, CB_SELECTSTRING, static_cast<WPARAM>(-1),
                                        reinterpret_cast<LPARAM>("12")));
  PostMessageA(chooser, WM_COMMAND, IDOK, 0);
  ASSERT_TRUE(wt::WaitFor([&] { return !IsWindow(chooser); }, kWait));
  // 12 points at 96 DPI: a character height of 16 pixels, negative until the dialog closes.
  EXPECT_TRUE(wt::WaitFor([&] { return IniValue("Font", "Height") == "-16"; }, kWait)) << IniValue("Font", "Height");
  EXPECT_EQ("16", Text(dialog, IDC_FONT_HEIGHT));
  ASSERT_TRUE(Closes(dialog));
  EXPECT_EQ("16", IniValue("Font", "Height"));
}

// Under Wine merely having the common controls or the common dialogs loaded costs 2 MB of
// private memory: the program holds them only while a dialog or a message box uses them.
TEST_F(DialogTest, TheCommonControlsAndTheFontChooserAreLoadedOnlyWhileADialogUsesThem) {
  ASSERT_NE(nullptr, Start(kEnglishSettings));
  ASSERT_TRUE(CommandsHandled());  // start-up is over
  const DWORD process = quorlin.Id();
  EXPECT_FALSE(wt::HasLibrary(process, "comctl32.dll"));
  EXPECT_FALSE(wt::HasLibrary(process, "comdlg32.dll"));

  const struct {
    WORD command;
    const char* title;
  } dialogs[] = {{IDM_SETTINGS, "Quorlin Settings"}, {IDM_ABOUT, "About Quorlin"}, {IDM_HOTKEYS, "Quorlin HotKeys"}};
  for (const auto& d : dialogs) {
    SCOPED_TRACE(d.title);
    Command(d.command);
    HWND dialog = WaitForDialog(process, d.title);
    ASSERT_NE(nullptr, dialog);
    EXPECT_TRUE(wt::HasLibrary(process, "comctl32.dll"));
    if (d.command == IDM_SETTINGS) {
      PostMessageA(dialog, WM_COMMAND, IDC_SELECT_FONT, 0);
      HWND chooser = OtherDialog(process, dialog);
      ASSERT_NE(nullptr, chooser);
      EXPECT_TRUE(wt::HasLibrary(process, "comdlg32.dll"));
      PostMessageA(chooser, WM_COMMAND, IDCANCEL, 0);
      EXPECT_TRUE(wt::WaitFor([&] { return !wt::HasLibrary(process, "comdlg32.dll"); }, kWait));
      // The dialog's own controls still work.
      SetText(dialog, IDC_FONT_NAME, "Tahoma");
      EXPECT_EQ("Tahoma", Text(dialog, IDC_FONT_NAME));
    }
    ASSERT_TRUE(Closes(dialog));
    EXPECT_TRUE(wt::WaitFor([&] { return !wt::HasLibrary(process, "comctl32.dll"); }, kWait));
  }
  EXPECT_EQ("Tahoma", IniValue("Font", "Name"));
  EXPECT_TRUE(wt::Answers(main_));
}

TEST_F(DialogTest, ARussianLanguageFileRenamesTheDialogWhichIsStillFoundWhenOpen) {
  std::string ini = kEnglishSettings;
  ini.replace(ini.find("Lang=\r\n"), 7, "Lang=RusLang.lng\r\n");
  ASSERT_TRUE(CreateDirectoryA((folder.Path() + "Lang").c_str(), nullptr));
  ASSERT_TRUE(folder.CopyIn("Lang\\RusLang.lng", "Lang\\RusLang.lng"));
  ASSERT_NE(nullptr, Start(ini));
  Command(IDM_SETTINGS);
  // On this Western system the file's code page 1251 texts read as Cyrillic: "Настройки Quorlin".
  HWND dialog = WaitForWideDialog(quorlin.Id(), L"\x041D\x0430\x0441\x0442\x0440\x043E\x0439\x043A\x0438 Quorlin");
  ASSERT_NE(nullptr, dialog) << DescribeDialogsOf(quorlin.Id());
  EXPECT_EQ(std::wstring(L"\x041E\x0441\x043D\x043E\x0432\x043D\x044B\x0435 "
                         L"\x043D\x0430\x0441\x0442\x0440\x043E\x0439\x043A\x0438"),  // "Основные настройки"
            WideText(dialog, IDC_GB_MAIN));
  // The "Delay :" label takes the text FCycle, "Время :".
  EXPECT_NE(nullptr, FindWindowExW(dialog, nullptr, L"Static", L"\x0412\x0440\x0435\x043C\x044F :"));
  EXPECT_EQ(std::wstring(L"\x041C\x0430\x043A\x0440\x043E\x0441\x044B"), WideEntry(dialog, 19));  // "Макросы"
  EXPECT_EQ(std::wstring(L"\x041E\x0442\x043C\x0435\x043D\x0430"), WideText(dialog, IDC_SETTINGS_CANCEL));  // "Отмена"

  Command(IDM_SETTINGS);
  ASSERT_TRUE(CommandsHandled());
  EXPECT_EQ(1u, DialogsOf(quorlin.Id()).size()) << DescribeDialogsOf(quorlin.Id());
  EXPECT_TRUE(Closes(dialog));
}

TEST_F(DialogTest, AboutShowsItsTextsWithTheIconOnceAndEscEnterAndTheCloseBoxEndIt) {
  ASSERT_NE(nullptr, Start("[Main]\r\nLang=\r\n"));
  Command(IDM_ABOUT);
  HWND about = WaitForDialog(quorlin.Id(), "About Quorlin");
  ASSERT_NE(nullptr, about);

  // The Russian line reads in Russian whatever code page this system has.
  EXPECT_EQ(std::wstring(L"Quorlin version 3.2\r\nWritten by the Quorlin developers\r\n"
                         L"Если вы найдете какие либо ошибки или у вас есть предложения : "),
            WideText(about, IDC_ABOUT_TEXT));
  EXPECT_EQ("mail@quorlin.example", Text(about, IDC_ABOUT_EMAIL));
  EXPECT_EQ("http://quorlin.example/", Text(about, IDC_ABOUT_WEB));
  ExpectCentredAndFitted(about, IDC_ABOUT_GROUP, IDC_ABOUT_GROUP);
  // Static texts, without a caret to put in them; the links are told of clicks.
  for (int id : {IDC_ABOUT_TEXT, IDC_ABOUT_EMAIL, IDC_ABOUT_WEB}) {
    char cls[16] = {};
    GetClassNameA(GetDlgItem(about, id), cls, sizeof cls);
    EXPECT_STREQ("Static", cls) << id;
  }
  EXPECT_TRUE(GetWindowLongA(GetDlgItem(about, IDC_ABOUT_WEB), GWL_STYLE) & SS_NOTIFY);

  // The icon at (10, 20) of the group box: a 32 x 32 picture on the dialog's face.
  HWND group = GetDlgItem(about, IDC_ABOUT_GROUP);
  POINT corner{10, 20};
  ClientToScreen(group, &corner);
  auto iconPixels = [&] {
    int coloured = 0;
    HDC screen = GetDC(nullptr);
    COLORREF face = GetPixel(screen, corner.x + 40, corner.y + 16);
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x)
        if (GetPixel(screen, corner.x + x, corner.y + y) != face) ++coloured;
    ReleaseDC(nullptr, screen);
    return coloured;
  };
  EXPECT_TRUE(wt::WaitFor([&] { return iconPixels() > 200; }, kWait)) << iconPixels();

  Command(IDM_ABOUT);
  ASSERT_TRUE(CommandsHandled());
  EXPECT_EQ(1u, DialogsOf(quorlin.Id()).size()) << DescribeDialogsOf(quorlin.Id());
  EXPECT_TRUE(Closes(about));

  // Esc and Enter, as keys the dialog manager turns into its commands, end it too.
  for (WPARAM key : {VK_ESCAPE, VK_RETURN}) {
    SCOPED_TRACE(key);
    Command(IDM_ABOUT);
    HWND again = WaitForDialog(quorlin.Id(), "About Quorlin");
    ASSERT_NE(nullptr, again);
    PostMessageA(again, WM_KEYDOWN, key, 0);
    EXPECT_TRUE(wt::WaitFor([&] { return !IsWindow(again); }, kWait));
  }
}

// The tray menu of the program, opened as a right click on the icon opens it; its window.
HWND OpenTrayMenu(HWND main, DWORD process) {
  PostMessageA(main, WM_TRAYICON, 0, WM_RBUTTONUP);
  HWND menu = nullptr;
  wt::WaitFor(
      [&] {
        menu = FindWindowA("#32768", nullptr);
        return menu && IsWindowVisible(menu) && wt::ProcessOf(menu) == process;
      },
      kWait);
  return menu;
}

int WidthOf(HWND window) {
  RECT r = RectOf(window);
  return r.right - r.left;
}

TEST_F(DialogTest, TheLanguageChosenInTheListIsInForceAtOnceAndStoredOnOk) {
  ASSERT_TRUE(CreateDirectoryA((folder.Path() + "Lang").c_str(), nullptr));
  ASSERT_TRUE(folder.CopyIn("Lang\\RusLang.lng", "Lang\\RusLang.lng"));
  ASSERT_TRUE(folder.CopyIn("Lang\\English.lng", "Lang\\English.lng"));
  ASSERT_NE(nullptr, Start(kEnglishSettings));

  // The menu in English: items 170 wide.
  HWND menu = OpenTrayMenu(main_, quorlin.Id());
  ASSERT_NE(nullptr, menu);
  const int englishWidth = WidthOf(menu);
  PostMessageA(menu, WM_KEYDOWN, VK_ESCAPE, 0);
  ASSERT_TRUE(wt::WaitFor([&] { return !IsWindowVisible(menu); }, kWait));

  Command(IDM_SETTINGS);
  HWND dialog = WaitForDialog(quorlin.Id(), "Quorlin Settings");
  ASSERT_NE(nullptr, dialog);
  ASSERT_EQ(3, SendDlgItemMessageW(dialog, IDC_LANGUAGE, CB_GETCOUNT, 0, 0));
  EXPECT_EQ(L"English (built-in)", WideEntry(dialog, 0, IDC_LANGUAGE));
  EXPECT_EQ(L"English", WideEntry(dialog, 1, IDC_LANGUAGE));
  EXPECT_EQ(L"\x0420\x0443\x0441\x0441\x043A\x0438\x0439", WideEntry(dialog, 2, IDC_LANGUAGE));  // "Русский"
  EXPECT_EQ(0, SendDlgItemMessageW(dialog, IDC_LANGUAGE, CB_GETCURSEL, 0, 0));  // Lang= is the built-in English
  SendDlgItemMessageW(dialog, IDC_LANGUAGE, CB_SETCURSEL, 2, 0);
  PostMessageA(dialog, WM_COMMAND, IDC_SETTINGS_OK, 0);
  ASSERT_TRUE(wt::WaitFor([&] { return !IsWindow(dialog); }, kWait));
  EXPECT_EQ("RusLang.lng", IniValue("Main", "Lang"));

  // At once, without a restart: the help in Russian and the menu at the Russian width (230).
  Command(IDM_HOTKEYS);
  HWND help = WaitForWideDialog(quorlin.Id(), L"\x0413\x043E\x0440\x044F\x0447\x0438\x0435 "
                                              L"\x043A\x043B\x0430\x0432\x0438\x0448\x0438 Quorlin");
  ASSERT_NE(nullptr, help) << DescribeDialogsOf(quorlin.Id());
  PostMessageA(help, WM_COMMAND, IDOK, 0);
  ASSERT_TRUE(wt::WaitFor([&] { return !IsWindow(help); }, kWait));
  menu = OpenTrayMenu(main_, quorlin.Id());
  ASSERT_NE(nullptr, menu);
  EXPECT_EQ(MulDiv(230 - 170, GetDeviceCaps(GetDC(nullptr), LOGPIXELSX), 96), WidthOf(menu) - englishWidth);
  PostMessageA(menu, WM_KEYDOWN, VK_ESCAPE, 0);
  ASSERT_TRUE(wt::WaitFor([&] { return !IsWindowVisible(menu); }, kWait));

  // The dialog opens in the language in force, with it chosen.
  Command(IDM_SETTINGS);
  dialog = WaitForWideDialog(quorlin.Id(), L"\x041D\x0430\x0441\x0442\x0440\x043E\x0439\x043A\x0438 Quorlin");
  ASSERT_NE(nullptr, dialog);
  EXPECT_EQ(2, SendDlgItemMessageW(dialog, IDC_LANGUAGE, CB_GETCURSEL, 0, 0));
  EXPECT_TRUE(Closes(dialog));
}

TEST_F(DialogTest, CancelAndEscStoreNothingTheCloseBoxStoresAsBefore) {
  ASSERT_TRUE(CreateDirectoryA((folder.Path() + "Lang").c_str(), nullptr));
  ASSERT_TRUE(folder.CopyIn("Lang\\RusLang.lng", "Lang\\RusLang.lng"));
  ASSERT_NE(nullptr, Start(kEnglishSettings));
  ASSERT_TRUE(CommandsHandled());
  const std::string before = folder.ReadFile("Quorlin.ini");

  const struct {
    const char* how;
    std::function<void(HWND)> end;
  } cancels[] = {
      {"Cancel", [](HWND d) { PostMessageA(d, WM_COMMAND, IDC_SETTINGS_CANCEL, 0); }},
      {"Esc", [](HWND d) { PostMessageA(d, WM_KEYDOWN, VK_ESCAPE, 0); }},
  };
  for (const auto& c : cancels) {
    SCOPED_TRACE(c.how);
    Command(IDM_SETTINGS);
    HWND dialog = WaitForDialog(quorlin.Id(), "Quorlin Settings");
    ASSERT_NE(nullptr, dialog);
    SetText(dialog, IDC_FONT_NAME, "Never stored");
    SendDlgItemMessageW(dialog, IDC_LANGUAGE, CB_SETCURSEL, 1, 0);
    c.end(dialog);
    ASSERT_TRUE(wt::WaitFor([&] { return !IsWindow(dialog); }, kWait));
    ASSERT_TRUE(wt::Answers(main_));
    EXPECT_EQ(before, folder.ReadFile("Quorlin.ini"));
  }

  // The colour chooser: cancelled it changes nothing, a colour chosen goes into the field.
  Command(IDM_SETTINGS);
  HWND dialog = WaitForDialog(quorlin.Id(), "Quorlin Settings");
  ASSERT_NE(nullptr, dialog);
  PostMessageA(dialog, WM_COMMAND, IDC_CHOOSE_COLOUR, 0);
  HWND chooser = OtherDialog(quorlin.Id(), dialog);
  ASSERT_NE(nullptr, chooser);
  PostMessageA(chooser, WM_COMMAND, IDCANCEL, 0);
  ASSERT_TRUE(wt::WaitFor([&] { return !IsWindow(chooser); }, kWait));
  EXPECT_EQ("65280", Text(dialog, IDC_FONT_COLOR));
  PostMessageA(dialog, WM_COMMAND, IDC_CHOOSE_COLOUR, 0);
  chooser = OtherDialog(quorlin.Id(), dialog);
  ASSERT_NE(nullptr, chooser);
  constexpr int kRed = 706, kGreen = 707, kBlue = 708;  // the chooser's number fields
  SetText(chooser, kRed, "1");
  SetText(chooser, kGreen, "2");
  SetText(chooser, kBlue, "3");
  PostMessageA(chooser, WM_COMMAND, IDOK, 0);
  ASSERT_TRUE(wt::WaitFor([&] { return !IsWindow(chooser); }, kWait));
  EXPECT_EQ("197121", Text(dialog, IDC_FONT_COLOR));  // 0x030201: blue, green, red
  // Not stored until the dialog is: the close box stores it, as it always has.
  EXPECT_EQ("65280", IniValue("Font", "Color"));
  ASSERT_TRUE(Closes(dialog));
  EXPECT_EQ("197121", IniValue("Font", "Color"));
  EXPECT_EQ("", IniValue("Main", "Lang"));
}

TEST_F(DialogTest, ClosingTheProgramEndsItsOpenDialogsWithoutStoringThem) {
  ASSERT_NE(nullptr, Start(kEnglishSettings));
  Command(IDM_SETTINGS);
  HWND settings = WaitForDialog(quorlin.Id(), "Quorlin Settings");
  ASSERT_NE(nullptr, settings);
  SetText(settings, IDC_FONT_NAME, "Typed but never stored");
  // The settings dialog disables the main window, whose commands still arrive.
  Command(IDM_ABOUT);
  ASSERT_NE(nullptr, WaitForDialog(quorlin.Id(), "About Quorlin"));

  PostMessageA(main_, WM_CLOSE, 0, 0);
  DWORD code = 1;
  ASSERT_TRUE(quorlin.WaitExit(kWait, &code));
  EXPECT_EQ(0u, code);
  EXPECT_EQ("Arial", IniValue("Font", "Name"));
}

TEST_F(DialogTest, HotKeyHelpListsEveryKeyWithItsLanguageTextOneBoxPerCommand) {
  ASSERT_NE(nullptr, Start("[Main]\r\nLang=\r\n"));
  Command(IDM_HOTKEYS);
  HWND box = WaitForDialog(quorlin.Id(), "Quorlin HotKeys");
  ASSERT_NE(nullptr, box);
  std::string text = wt::MessageBoxText(box);
  EXPECT_EQ(0u, text.find("Hot Keys : Use Window Key +\r\nX >>> Play Track\r\nZ >>> Previous Track\r\n")) << text;
  EXPECT_NE(std::string::npos, text.find("\r\nUP Arrow >>> Volume UP\r\nDown Arrow >>> Volume Down\r\n")) << text;
  EXPECT_EQ(text.size() - 22, text.find("\r\nL >>> Execute Macros")) << text;

  Command(IDM_HOTKEYS);
  ASSERT_TRUE(wt::WaitFor([&] { return DialogsOf(quorlin.Id()).size() == 2; }, kWait));
  for (HWND open : DialogsOf(quorlin.Id())) PostMessageA(open, WM_COMMAND, IDOK, 0);
  EXPECT_TRUE(wt::WaitFor([&] { return DialogsOf(quorlin.Id()).empty(); }, kWait));
}

}  // namespace
