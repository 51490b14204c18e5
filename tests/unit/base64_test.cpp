#include <gtest/gtest.h>

#include "base/base64.h"

namespace {
TEST(Base64, EncodesWithPaddingAndNoLineBreaks) {
  EXPECT_EQ("", Base64Encode(""));
  EXPECT_EQ("Zg==", Base64Encode("f"));
  EXPECT_EQ("Zm8=", Base64Encode("fo"));
  EXPECT_EQ("Zm9v", Base64Encode("foo"));
  EXPECT_EQ("Uy9k", Base64Encode("S/d"));  // the template's password
  EXPECT_EQ("/+8=", Base64Encode("\xFF\xEF"));
  const std::string longText(100, 'q');
  EXPECT_EQ(std::string::npos, Base64Encode(longText).find_first_of("\r\n"));
  EXPECT_EQ(longText, Base64Decode(Base64Encode(longText)));
}

TEST(Base64, DecoderSkipsStrangersStopsAtPaddingDropsAPartialGroup) {
  struct Case {
    const char* text;
    std::string bytes;
  };
  const Case cases[] = {
      {"Zm9v", "foo"},
      {"Zg==", "f"},
      {"Zm8=", "fo"},
      {"Z m\r\n9*v", "foo"},        // characters outside the alphabet are skipped
      {"Zg==Zm9v", "f"},            // padding ends the text
      {"Zm8=Zm9v", "fo"},
      {"Zm9v=Zm9vZm9v", "foo"},     // so does a group that starts with padding
      {"Zm9vZm", "foo"},            // an incomplete last group is dropped
      {"Zm9vZ", "foo"},
      {"", ""},
      {"80417", "\xF3N5"},          // the built-in password text: one group and a dropped "7"
      {"/+8=", "\xFF\xEF"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.bytes, Base64Decode(c.text)) << c.text;
}
}  // namespace
