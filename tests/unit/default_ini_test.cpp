// The default settings file and its generation.
#include <gtest/gtest.h>

#include "actions/outcome_messages.h"
#include "settings/default_ini.h"
#include "settings_test_support.h"

namespace {
using settings_test::ChangeLang;
using settings_test::ProgramFolderTest;

// The exact template GenerateIniFile writes: CRLF line ends, no final line break, and the password
// stored as the Base64 text Uy9k.
const std::string kExpectedIni =
    "[Main]\r\nWinAmpPath=\r\nHideProgram=True\r\nWarningOnClose=True\r\nAutoSavePls=True\r\n"
    "Lang=RusLang.lng\r\n\r\n"
    "[Settings]\r\nWinampHdr=\"Winamp v1.x\"\r\n\r\n"
    "[Hot Info]\r\nShowWinampStatus=True\r\nShowInfoOnPlay=True\r\nShowShuffleStatus=True\r\n"
    "ShowRepeatStatus=True\r\nShowPrevNextTrackInfo=True\r\n\r\n"
    "[RemoteControl]\r\nEnabled=False\r\nListenPort=80\r\nUserName=QLUser\r\nPassword=Uy9k\r\nTimeOut=5\r\n\r\n"
    "[Font]\r\nName=\"Comic Sans MS\"\r\nDelimiter=\" - \"\r\nWidth=0\r\nHeight=32\r\nStrikeOut=False\r\n"
    "Underline=False\r\nItalic=False\r\nColor=255\r\nCycle=2000\r\n\r\n"
    "[Timer]\r\nAutoSavePlsTime=1\r\nMinToAction=1\r\nTimeToAction=00:00\r\nAction=4\r\n\r\n"
    ";Avialable Action\r\n;1=Play Track\r\n;2=Previous Track\r\n;3=Pause Track\r\n;4=Stop Track\r\n"
    ";5=Next Track\r\n;6=Close WinAmp\r\n;7=Restart WinAmp\r\n;8=Fade Out And Stop Track\r\n"
    ";9=Stop After Current Track\r\n;10=Show Track Info\r\n;11=Run Plug-in\r\n;12=On/Off Shuffle\r\n"
    ";13=On/Off Repeat\r\n;14=Add Track To BookMark\r\n;15=Play Audio CD\r\n;16=Run WinAmp\r\n"
    ";17=\"Hot\" track Info\r\n;18=Volume UP\r\n;19=Volume Down\r\n;20=Execute Macros";

using GenerateIniFileTest = ProgramFolderTest;

TEST_F(GenerateIniFileTest, WritesTheTemplateByteForByteWithoutAsking) {
  // Checks the literal's own length, so that an edit to the expected text shows up as a size
  // mismatch.
  ASSERT_EQ(980u, kExpectedIni.size());
  // An existing file is replaced whole, without a question and without a box.
  folder.Write("Quorlin.ini", "old content that is longer than nothing\r\n");
  EXPECT_EQ(SettingsFileOutcome::Ready, GenerateIniFile(settings.FilePath()));
  EXPECT_EQ(kExpectedIni, folder.Read("Quorlin.ini"));
  EXPECT_TRUE(desktop.boxes.empty());
}

// On request, a Yes/No question comes first. No returns Declined and leaves the file as it was,
// and Yes writes the template and returns Ready.
TEST_F(GenerateIniFileTest, OnRequestAsksFirstAndKeepsTheFileOnNo) {
  folder.Write("Quorlin.ini", "[Main]\r\nLang=mine\r\n");
  desktop.answer = mb::kIdNo;
  EXPECT_EQ(SettingsFileOutcome::Declined, GenerateIniFileOnRequest(desktop, settings));
  EXPECT_EQ("[Main]\r\nLang=mine\r\n", folder.Read("Quorlin.ini"));
  ASSERT_EQ(1u, desktop.boxes.size());
  EXPECT_EQ("Generate new INI file ?\r\nExists INI will be overwrite !!!", desktop.boxes[0].text);
  EXPECT_EQ("Confirm", desktop.boxes[0].caption);
  EXPECT_EQ(mb::kYesNo | mb::kIconInformation, desktop.boxes[0].flags);

  desktop.answer = mb::kIdYes;
  EXPECT_EQ(SettingsFileOutcome::Ready, GenerateIniFileOnRequest(desktop, settings));
  EXPECT_EQ(kExpectedIni, folder.Read("Quorlin.ini"));
  // The second question is the only new box, because a successful write reports nothing.
  EXPECT_EQ(2u, desktop.boxes.size());
}

TEST_F(GenerateIniFileTest, OnRequestShowsTheErrorOncePerFailedAttempt) {
  // A program folder below a plain file cannot hold files, not even for root.
  folder.Write("plain", "x");
  // This store's program folder lies below the plain file "plain", so the settings file cannot be
  // created.
  SettingsStore below(folder.Path() + "plain\\sub\\");
  ChangeLang(below, [](TLang& l) { l.Errors.ErrorCreateIni = "No INI"; });  // the texts come from the language
  EXPECT_EQ(SettingsFileOutcome::CannotCreate, GenerateIniFile(below.FilePath()));
  // GenerateIniFile only returns the outcome; showing the error is left to the on-request path.
  EXPECT_TRUE(desktop.boxes.empty());  // the settings code only reports
  desktop.answer = mb::kIdYes;
  // Two attempts prove the error is shown every time, not only once.
  for (int attempt = 1; attempt <= 2; ++attempt) {
    EXPECT_EQ(SettingsFileOutcome::CannotCreate, GenerateIniFileOnRequest(desktop, below));
    // Each attempt adds two boxes, the question and then the error, so the count is 2 after the
    // first attempt and 4 after the second.
    ASSERT_EQ(static_cast<size_t>(2 * attempt), desktop.boxes.size());  // the question, then the error
    EXPECT_EQ("No INI", desktop.boxes.back().text);
    EXPECT_EQ("Error !!!", desktop.boxes.back().caption);
    EXPECT_EQ(mb::kOk | mb::kIconError, desktop.boxes.back().flags);
  }
}
}  // namespace
