// The shared text, path and file helpers.
#include <gtest/gtest.h>

#include <climits>

#include "ui/browse_folder.h"
#include "base/text.h"
#include "platform/files.h"
#include "settings_test_support.h"

namespace {
using settings_test::TempFolder;

// Each case is checked both with and without the whole flag, so the value must not depend on
// whether the flag is asked for. whole starts at the opposite of the expected value, so a call
// that never writes it fails.
TEST(TextToIntLoose, ReadsTheLeadingNumberAndTellsWhetherItWasWhole) {
  struct Case {
    const char* text;
    int32_t value;
    bool whole;
  };
  // Hex is read after $, x or 0X, and $FFFFFFFF wraps to -1 instead of saturating. Nine hex digits
  // saturate, like decimal beyond 32 bits. A stray character ends the number and, as the cases
  // show, drops the sign, so "-42abc" gives 42.
  const Case cases[] = {
      {"42", 42, true}, {"  42", 42, true}, {"-5", -5, true}, {"+7", 7, true}, {"0", 0, true},
      {"$1F", 31, true}, {"x1f", 31, true}, {"0X1F", 31, true}, {"-$10", -16, true},
      {"$FFFFFFFF", -1, true}, {"2147483647", INT32_MAX, true}, {"-2147483648", INT32_MIN, true},
      // Stray characters: the digits read so far, without the sign.
      {"1/", 1, false}, {"12 ", 12, false}, {"-42abc", 42, false}, {"$1Fz", 31, false}, {"07:30", 7, false},
      {"", 0, false}, {"   ", 0, false}, {"-", 0, false}, {"abc", 0, false}, {"0x", 0, false}, {"$", 0, false},
      // Beyond 32 bits: saturates at the bound of its sign.
      {"99999999999", INT32_MAX, false}, {"2147483648", INT32_MAX, false}, {"-2147483649", INT32_MIN, false},
      {"-99999999999xyz", INT32_MIN, false}, {"$123456789", INT32_MAX, false},
  };
  for (const Case& c : cases) {
    bool whole = !c.whole;
    EXPECT_EQ(c.value, TextToIntLoose(c.text, &whole)) << '"' << c.text << '"';
    EXPECT_EQ(c.whole, whole) << '"' << c.text << '"';
    EXPECT_EQ(c.value, TextToIntLoose(c.text)) << '"' << c.text << '"';
  }
}

// IntToText prints INT32_MIN in full, even though its size has no positive int. ToHexText writes
// upper-case digits with no leading zeros.
TEST(TextHelpers, NumbersPathsAndCase) {
  EXPECT_EQ("-2147483648", IntToText(INT32_MIN));
  EXPECT_EQ("0", IntToText(0));
  EXPECT_EQ("11111", IntToText(11111));

  EXPECT_EQ("0", ToHexText(0));
  EXPECT_EQ("1F", ToHexText(31));
  EXPECT_EQ("FFFFFFFF", ToHexText(0xFFFFFFFFu));
  EXPECT_EQ("100", ToHexText(256));

  // FolderOfPath keeps everything up to and including the last backslash, and answers empty when
  // there is none, so a path with only forward slashes has no folder.
  EXPECT_EQ("C:\\Program Files\\", FolderOfPath("C:\\Program Files\\Quorlin.exe"));
  EXPECT_EQ("C:\\a\\", FolderOfPath("C:\\a\\"));
  EXPECT_EQ("", FolderOfPath("Quorlin.exe"));
  EXPECT_EQ("", FolderOfPath("/tmp/slashes/only"));

  // Latin capitals and the code page 1251 capitals 0xC0..0xDF; 0xA8 (Yo) and the rest stay.
  EXPECT_EQ(std::string("execaction 5 \xE0\xFF\xA8\xE0\xFF[@]"),
            LowerCaseText(std::string("ExecAction 5 \xC0\xDF\xA8\xE0\xFF[@]")));
}

// The buffer is filled with X first so that any byte written past the terminator would show.
// CopyTextBounded writes at most the bound's count of characters plus a terminator, and answers
// its target.
TEST(TextHelpers, CopiesStopAtTheBoundOrTheTerminator) {
  char buffer[8];
  std::fill(buffer, buffer + sizeof buffer, 'X');
  EXPECT_EQ(buffer, CopyTextBounded(buffer, "abcdef", 3));
  EXPECT_STREQ("abc", buffer);
  EXPECT_EQ('X', buffer[4]);  // nothing written past the terminator

  std::fill(buffer, buffer + sizeof buffer, 'X');
  CopyTextBounded(buffer, "ab", 5);
  EXPECT_STREQ("ab", buffer);
  EXPECT_EQ('X', buffer[3]);

  std::fill(buffer, buffer + sizeof buffer, 'X');
  // Seven characters and the terminator fill all 8 bytes of the buffer.
  CopyTextToBuffer(buffer, "1234567");
  EXPECT_STREQ("1234567", buffer);

  // The string holds five bytes, but the copy reads back as "ab": it stops at the embedded null.
  CopyTextToBuffer(buffer, std::string("ab\0cd", 5));
  EXPECT_STREQ("ab", buffer);
}

// Paths use backslashes over a real temporary folder. IsReadableFile and IsMissingFile are not
// opposites: a folder is neither, while a file under a missing folder counts as missing.
TEST(FileHelpers, ProgramPathsWithBackslashesWork) {
  TempFolder folder;
  folder.MakeFolder("Lang");
  folder.Write("Lang/one.lng", "x");
  const std::string lang = folder.Path() + "Lang\\";

  EXPECT_TRUE(IsFolder(lang));
  EXPECT_FALSE(IsFolder(lang + "one.lng"));
  EXPECT_FALSE(IsFolder(lang + "none"));

  EXPECT_TRUE(IsReadableFile(lang + "one.lng"));
  EXPECT_FALSE(IsReadableFile(lang));  // a folder counts as missing
  EXPECT_FALSE(IsReadableFile(lang + "none.lng"));
  EXPECT_FALSE(IsMissingFile(lang + "one.lng"));
  EXPECT_FALSE(IsMissingFile(lang));
  EXPECT_TRUE(IsMissingFile(lang + "none.lng"));
  EXPECT_TRUE(IsMissingFile(lang + "none\\one.lng"));

  std::string content;
  EXPECT_EQ(FileReadResult::Ok, ReadWholeFile(lang + "one.lng", content));
  EXPECT_EQ("x", content);
  EXPECT_EQ(FileReadResult::Missing, ReadWholeFile(lang + "none.lng", content));
  // Reading a folder is reported as Failed, not as Missing.
  EXPECT_EQ(FileReadResult::Failed, ReadWholeFile(folder.Path() + "Lang", content));

  {
    // NewFile truncates an existing file, and the closing brace closes it before the content is
    // read back.
    NewFile file(lang + "one.lng");
    ASSERT_TRUE(file.IsOpen());
    EXPECT_TRUE(file.Write("new"));
  }
  EXPECT_EQ("new", folder.Read("Lang/one.lng"));  // replaced, not appended
  EXPECT_FALSE(NewFile(lang + "one.lng\\below").IsOpen());  // a file cannot hold files
}

// A drive root already ends in a backslash and is kept as it is; any other folder gets one added.
TEST(FolderPicker, DriveRootKeptOtherFoldersGetABackslash) {
  EXPECT_EQ("D:\\", PickedFolderToWinAmpPath("D:\\"));
  EXPECT_EQ("C:\\Program Files\\Winamp\\", PickedFolderToWinAmpPath("C:\\Program Files\\Winamp"));
}
}  // namespace
