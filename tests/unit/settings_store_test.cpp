// Loading and saving the settings record.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

#include "actions/outcome_messages.h"
#include "platform/files.h"
#include "settings/default_ini.h"
#include "settings/ini_file.h"
#include "settings_test_support.h"

namespace {
using settings_test::ProgramFolderTest;

using SettingsFile = ProgramFolderTest;

// A first Load in an empty folder writes the 980-byte template and loads its values without any
// message box. These template values differ from the built-in defaults that fill keys missing from
// a file.
TEST_F(SettingsFile, FirstStartGeneratesTheFileAndLoadsTheTemplateValues) {
  settings.Load();
  EXPECT_EQ(980u, folder.Read("Quorlin.ini").size());
  EXPECT_TRUE(desktop.boxes.empty());
  const TSettings s = *settings.Current();
  EXPECT_EQ("", s.WinAmpPath);
  EXPECT_EQ("RusLang.lng", s.Lang);
  EXPECT_EQ("Winamp v1.x", s.WinampHdr);
  EXPECT_EQ(80, s.RemoteControl.ListenPort);
  EXPECT_EQ("QLUser", s.RemoteControl.UserName);
  EXPECT_EQ("Uy9k", s.RemoteControl.Password);
  EXPECT_EQ(5, s.RemoteControl.TimeOut);
  EXPECT_EQ("Comic Sans MS", s.Font.Name);
  EXPECT_EQ(" - ", s.Font.Delimiter);
  EXPECT_EQ(0, s.Font.Width);
  EXPECT_EQ(32, s.Font.Height);
  EXPECT_FALSE(s.Font.Underline);
  EXPECT_EQ(2000, s.Font.Cycle);
  EXPECT_EQ(1, s.Timer.AutoSavePlsTime);
  EXPECT_EQ(4, s.Timer.Action);
}

// A file holding only an empty Main section gives every field its built-in default, for example
// port 11111 and user Guest instead of the template's 80 and QLUser.
TEST_F(SettingsFile, MissingKeysTakeTheBuiltInDefaultsAndTimersAreDisarmed) {
  folder.Write("Quorlin.ini", "[Main]\r\n");
  // Both timers are armed before loading; the checks at the end show that Load switches them off.
  settings.Update([](TSettings& armed) {
    armed.Timer.ActionInTimeOn = true;
    armed.Timer.ActionAfterTimeOn = true;
  });
  const uint32_t loadsBefore = settings.LoadCount();
  settings.Load();
  const TSettings s = *settings.Current();
  EXPECT_EQ("C:\\Program Files\\WinAmp\\", s.WinAmpPath);
  EXPECT_EQ("", s.Lang);
  EXPECT_EQ("Winamp v1.x", s.WinampHdr);
  EXPECT_TRUE(s.HideProgram && s.WarningOnClose && s.Timer.AutoSavePls);
  EXPECT_TRUE(s.ShowWinampStatus && s.ShowInfoOnPlay && s.ShowRepeatStatus && s.ShowShuffleStatus &&
              s.ShowPrevNextTrackInfo);
  EXPECT_EQ(11111, s.RemoteControl.ListenPort);
  EXPECT_FALSE(s.RemoteControl.Enabled);
  EXPECT_EQ("Guest", s.RemoteControl.UserName);
  EXPECT_EQ("80417", s.RemoteControl.Password);
  EXPECT_EQ(5, s.RemoteControl.TimeOut);
  EXPECT_EQ("", s.RemoteControl.AllowedHosts);
  EXPECT_TRUE(s.RemoteControl.PhonePage);
  EXPECT_EQ("Comic Sans MS", s.Font.Name);
  EXPECT_EQ(".  ", s.Font.Delimiter);
  EXPECT_EQ(15, s.Font.Width);
  EXPECT_EQ(70, s.Font.Height);
  EXPECT_FALSE(s.Font.Italic);
  EXPECT_FALSE(s.Font.StrikeOut);
  EXPECT_TRUE(s.Font.Underline);
  EXPECT_EQ(255, s.Font.Color);
  EXPECT_EQ(50000, s.Font.Cycle);
  EXPECT_EQ(5, s.Timer.AutoSavePlsTime);
  EXPECT_EQ(1, s.Timer.MinToAction);
  EXPECT_EQ("00:00", s.Timer.TimeToAction);
  EXPECT_EQ(4, s.Timer.Action);
  EXPECT_EQ("Win", s.HotKeyModifier);
  EXPECT_EQ("False", s.MediaKeys);
  EXPECT_EQ("Anywhere", s.PanelClick);
  EXPECT_FALSE(s.Timer.ActionInTimeOn);
  EXPECT_FALSE(s.Timer.ActionAfterTimeOn);
  EXPECT_EQ(loadsBefore + 1, settings.LoadCount());  // the watcher's cue to set the icon afresh
}

// Action must lie in 1 to 20. Zero, 21, negative, non-numeric and too-long text all load as 4,
// while both ends, 1 and 20, are kept.
TEST_F(SettingsFile, TimerActionOutsideOneToTwentyBecomesFour) {
  const struct {
    const char* text;
    int32_t action;
  } cases[] = {{"0", 4}, {"21", 4}, {"-1", 4}, {"20", 20}, {"1", 1}, {"abc", 4}, {"99999999999", 4}};
  for (const auto& c : cases) {
    // Each round rewrites the file with just the Action key, so every other field takes its
    // default.
    folder.Write("Quorlin.ini", std::string("[Timer]\r\nAction=") + c.text + "\r\n");
    settings.Load();
    EXPECT_EQ(c.action, settings.Current()->Timer.Action) << c.text;
  }
}

// The section name is lowercase in the file and is still found.
TEST_F(SettingsFile, RemoteControlSectionFoundInAnyCase) {
  folder.Write("Quorlin.ini",
               "[remotecontrol]\r\nTimeOut=9\r\nListenPort=70000\r\nAllowedHosts=tv.home, Den\r\nPhonePage=False\r\n");
  settings.Load();
  EXPECT_FALSE(settings.Current()->RemoteControl.PhonePage);
  EXPECT_EQ(9, settings.Current()->RemoteControl.TimeOut);
  EXPECT_EQ("tv.home, Den", settings.Current()->RemoteControl.AllowedHosts);
  EXPECT_EQ(70000, settings.Current()->RemoteControl.ListenPort);  // stored as read
}

// Save writes only these keys, section by section, in this order. WinampHdr, TimeOut, AllowedHosts
// and PhonePage are never written, as the marker texts and the expected output show.
TEST_F(SettingsFile, SaveWritesTheStoredKeysInOrder) {
  // The empty file means the saved text is exactly what Save writes, with no template lines kept.
  folder.Write("Quorlin.ini", "");
  settings.Update([](TSettings& s) {
    s.WinAmpPath = "D:\\Player\\";
    s.Lang = "English.lng";
    s.HideProgram = false;
    s.WarningOnClose = true;
    s.Timer.AutoSavePls = false;
    s.ShowInfoOnPlay = true;
    s.ShowWinampStatus = false;
    s.ShowRepeatStatus = true;
    s.ShowShuffleStatus = false;
    s.ShowPrevNextTrackInfo = true;
    s.WinampHdr = "never written";
    // Fields in order: port, 77, enabled, password, user, hosts. Neither 77 nor the last text may
    // appear in the file.
    s.RemoteControl = {8080, 77, true, "cXdl", "me", "never written"};
    // Fields in order: name, delimiter, width, height, color, cycle, italic, strike out,
    // underline. Color 0xFF00 is written as 65280, and flags as True or False.
    s.Font = {"Arial", ":", 10, 20, 0xFF00, 3000, true, false, true};
    s.Timer.AutoSavePlsTime = 6;
    s.Timer.MinToAction = 7;
    s.Timer.TimeToAction = "12:34";
    s.Timer.Action = 20;
    s.HotKeyModifier = "Ctrl+Alt";
    s.MediaKeys = "True";
    s.PanelClick = "TrayIcon";
  });
  settings.Save();
  EXPECT_EQ(
      "[Main]\r\nWinAmpPath=D:\\Player\\\r\nLang=English.lng\r\nHideProgram=False\r\nWarningOnClose=True\r\n"
      "AutoSavePls=False\r\n"
      "[Hot Info]\r\nShowInfoOnPlay=True\r\nShowWinampStatus=False\r\nShowRepeatStatus=True\r\n"
      "ShowShuffleStatus=False\r\nShowPrevNextTrackInfo=True\r\n"
      "[RemoteControl]\r\nEnabled=True\r\nListenPort=8080\r\nUserName=me\r\nPassword=cXdl\r\n"
      "[Font]\r\nName=Arial\r\nDelimiter=:\r\nWidth=10\r\nHeight=20\r\nItalic=True\r\nStrikeOut=False\r\n"
      "Underline=True\r\nColor=65280\r\nCycle=3000\r\n"
      "[Timer]\r\nAutoSavePlsTime=6\r\nMinToAction=7\r\nTimeToAction=12:34\r\nAction=20\r\n"
      "[Settings]\r\nHotKeyModifier=Ctrl+Alt\r\nMediaKeys=True\r\nPanelClick=TrayIcon\r\n",
      folder.Read("Quorlin.ini"));
}

// The hotkey and panel choices came after the file's format: a file whose user never chose them
// is saved as it always was; once chosen they are written, and stay written when set back.
TEST_F(SettingsFile, TheNewerChoicesAreWrittenOnlyOnceChosen) {
  // The generated template lacks all three keys, and loading then saving unchanged must not add
  // them.
  ASSERT_EQ(SettingsFileOutcome::Ready, GenerateIniFile(settings.FilePath()));
  settings.Load();
  settings.Save();
  const std::string saved = folder.Read("Quorlin.ini");
  for (const char* key : {"HotKeyModifier", "MediaKeys", "PanelClick"})
    EXPECT_EQ(std::string::npos, saved.find(key)) << key;

  // Choosing one value writes only that key; MediaKeys stays absent.
  settings.Update([](TSettings& s) { s.HotKeyModifier = "Ctrl+Alt"; });
  settings.Save();
  EXPECT_NE(std::string::npos, folder.Read("Quorlin.ini").find("HotKeyModifier=Ctrl+Alt\r\n"));
  EXPECT_EQ(std::string::npos, folder.Read("Quorlin.ini").find("MediaKeys="));
  // Setting the modifier back to its default, Win, still writes it, so a key stays once written.
  settings.Update([](TSettings& s) { s.HotKeyModifier = "Win"; });
  settings.Save();
  EXPECT_NE(std::string::npos, folder.Read("Quorlin.ini").find("HotKeyModifier=Win\r\n"));
}

// Save leaves the keys it does not write as they are in the file. Hand edits to WinampHdr and
// TimeOut survive, in-memory changes to them are dropped, and the template's comment lines stay.
TEST_F(SettingsFile, HandEditedWinampHdrAndTimeOutSurviveSaves) {
  ASSERT_EQ(SettingsFileOutcome::Ready, GenerateIniFile(settings.FilePath()));
  std::string text = folder.Read("Quorlin.ini");
  // 13 is the length of the template value with its two quotes; when loaded, the value is read
  // without the quotes.
  text.replace(text.find("\"Winamp v1.x\""), 13, "My Player");
  // 9 is the length of TimeOut=5.
  text.replace(text.find("TimeOut=5"), 9, "TimeOut=30");
  folder.Write("Quorlin.ini", text);
  settings.Load();
  settings.Update([](TSettings& s) {
    s.WinampHdr = "changed in memory";
    s.RemoteControl.TimeOut = 1;
  });
  settings.Save();
  // Reloading reads back the file, not the in-memory record.
  settings.Load();
  EXPECT_EQ("My Player", settings.Current()->WinampHdr);
  EXPECT_EQ(30, settings.Current()->RemoteControl.TimeOut);
  EXPECT_NE(std::string::npos, folder.Read("Quorlin.ini").find(";20=Execute Macros"));
}

// The built-in delimiter ends in two blanks. Written and read back, it comes out as just the
// period, so blanks at the end of a value are lost through the file.
TEST_F(SettingsFile, DefaultDelimiterLosesItsBlanksThroughASave) {
  folder.Write("Quorlin.ini", "[Font]\r\nName=Arial\r\n");
  settings.Load();
  EXPECT_EQ(".  ", settings.Current()->Font.Delimiter);
  settings.Save();
  settings.Load();
  EXPECT_EQ(".", settings.Current()->Font.Delimiter);
}

// Generating a missing settings file is the settings code's decision, not the store's.
TEST_F(SettingsFile, TheStoreReadsAMissingSettingsFileAsDefaultsWithoutCreatingIt) {
  // Reading through IniFile directly returns the given default for a missing file.
  IniFile ini(settings.FilePath());
  EXPECT_EQ("none", ini.ReadString("Main", "Lang", "none"));
  EXPECT_FALSE(IsReadableFile(settings.FilePath()));
}

// A file deleted while running is written again from the template before Save stores the record.
// The saved file then holds both the record's port 1234 and the template's TimeOut.
TEST_F(SettingsFile, VanishedFileIsRegeneratedBeforeLoadAndSave) {
  settings.Load();
  settings.Update([](TSettings& s) { s.RemoteControl.ListenPort = 1234; });
  ASSERT_EQ(0, std::remove(folder.File("Quorlin.ini").c_str()));
  EXPECT_EQ(SettingsFileOutcome::Ready, settings.Save());
  const std::string saved = folder.Read("Quorlin.ini");
  EXPECT_NE(std::string::npos, saved.find("ListenPort=1234"));
  EXPECT_NE(std::string::npos, saved.find("TimeOut=5"));  // from the regenerated template

  ASSERT_EQ(0, std::remove(folder.File("Quorlin.ini").c_str()));
  // Load also regenerates the file and reads the template, so the in-memory port 1234 becomes 80.
  EXPECT_EQ(SettingsFileOutcome::Ready, settings.Load());
  EXPECT_EQ(80, settings.Current()->RemoteControl.ListenPort);
  EXPECT_TRUE(desktop.boxes.empty());
}

// Loading and saving only report the failure; the caller's report shows it.
TEST_F(SettingsFile, UncreatableFileIsReportedOncePerLoadOrSaveAndReadsDefaults) {
  folder.Write("plain", "x");
  SettingsStore settings(folder.Path() + "plain\\sub\\");
  const SettingsFileOutcome loaded = settings.Load();
  EXPECT_EQ(SettingsFileOutcome::CannotCreate, loaded);
  EXPECT_TRUE(desktop.boxes.empty());
  // ReportOutcome turns the failure into one error box, and each later Save or Load that fails
  // adds one more.
  ReportOutcome(desktop, settings, loaded);
  ASSERT_EQ(1u, desktop.boxes.size());
  EXPECT_EQ("Cannot create INI file !!!", desktop.boxes[0].text);
  EXPECT_EQ("Error !!!", desktop.boxes[0].caption);
  EXPECT_EQ(11111, settings.Current()->RemoteControl.ListenPort);
  EXPECT_EQ("Guest", settings.Current()->RemoteControl.UserName);
  ReportOutcome(desktop, settings, settings.Save());
  EXPECT_EQ(2u, desktop.boxes.size());
  ReportOutcome(desktop, settings, settings.Load());
  EXPECT_EQ(3u, desktop.boxes.size());
  // The file that blocks the path is never overwritten.
  EXPECT_EQ("x", folder.Read("plain"));
}
// Once closed, the record is reset, and neither Save nor Load touches the file.
TEST_F(SettingsFile, AfterTheStoreIsClosedNothingWritesTheFileAgain) {
  settings.Open();
  settings.Load();
  settings.Update([](TSettings& s) { s.RemoteControl.UserName = "kept"; });
  settings.Save();
  settings.Close();
  const std::string onClose = folder.Read("Quorlin.ini");
  EXPECT_EQ("", settings.Current()->RemoteControl.UserName);  // the record is back to zero

  // A worker or a dialog finishing late: neither an empty record nor a fresh file is written.
  settings.Save();
  settings.Load();
  EXPECT_EQ(onClose, folder.Read("Quorlin.ini"));
  ASSERT_EQ(0, std::remove(folder.File("Quorlin.ini").c_str()));
  // Even with the file gone, Save after Close reports Ready and does not regenerate it.
  EXPECT_EQ(SettingsFileOutcome::Ready, settings.Save());
  EXPECT_FALSE(folder.Exists("Quorlin.ini"));
  EXPECT_TRUE(desktop.boxes.empty());
}

// In each of 30 rounds the file is removed, then one thread loads and one saves, so both find it
// missing at nearly the same moment.
TEST_F(SettingsFile, ThreadsFindingTheFileMissingTogetherGenerateItOnce) {
  settings.Load();
  const uint32_t storesBefore = settings.StoresMade();
  constexpr int kRounds = 30;
  for (int round = 0; round < kRounds; ++round) {
    ASSERT_EQ(0, std::remove(folder.File("Quorlin.ini").c_str()));
    // Both threads spin until go, so they start together and the race is likely.
    std::atomic<bool> go{false};
    std::vector<std::thread> threads;
    for (int i = 0; i < 2; ++i)
      threads.emplace_back([this, &go, i] {
        while (!go) std::this_thread::yield();
        // The thread with even index loads and the odd one saves.
        i % 2 ? settings.Save() : settings.Load();
      });
    go = true;
    for (auto& t : threads) t.join();
  }
  // The count must grow by exactly one per round: the second thread has to use the file the first
  // generated rather than make another.
  EXPECT_EQ(kRounds, static_cast<int>(settings.StoresMade() - storesBefore));
  EXPECT_TRUE(desktop.boxes.empty());
  EXPECT_NE(std::string::npos, folder.Read("Quorlin.ini").find("TimeOut=5"));  // the template
}
}  // namespace
