// The Win32 sides of the API's needs: session token bytes from the system's generator, and the
// player's ANSI texts as UTF-8 by the system's code page.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <string>

#include "platform/code_page.h"
#include "remote/random_bytes_win.h"

namespace {

TEST(SystemTextWin, RandomBytesComeAndDifferFromDrawToDraw) {
  unsigned char first[16] = {}, second[16] = {};
  ASSERT_TRUE(SystemRandomBytes(first, sizeof first));
  ASSERT_TRUE(SystemRandomBytes(second, sizeof second));
  EXPECT_NE(0, std::memcmp(first, second, sizeof first)) << "two draws of 128 bits alike";
  const unsigned char zeros[16] = {};
  EXPECT_NE(0, std::memcmp(first, zeros, sizeof first));
}

TEST(SystemTextWin, AnsiTextBecomesUtf8ByTheSystemCodePage) {
  EXPECT_EQ("", Utf8FromAnsi(""));
  EXPECT_EQ("Plain ASCII 09 ~", Utf8FromAnsi("Plain ASCII 09 ~"));
  // The euro sign sits at 0x88 in code page 1251 and at 0x80 in 1252.
  switch (GetACP()) {
    case 1251:
      EXPECT_EQ("\xD0\x91\xD0\xB5\xD1\x82\xD0\xB0 \xE2\x82\xAC", Utf8FromAnsi("\xC1\xE5\xF2\xE0 \x88"));
      break;
    case 1252:
      EXPECT_EQ("\xC3\x81\xC3\xA5\xC3\xB2\xC3\xA0 \xE2\x82\xAC", Utf8FromAnsi("\xC1\xE5\xF2\xE0 \x80"));
      break;
    default:
      GTEST_SKIP() << "no table for code page " << GetACP();
  }
}

}  // namespace
