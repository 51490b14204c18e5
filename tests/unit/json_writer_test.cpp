// The API's JSON: escaping, always-valid UTF-8, commas, and the player's ANSI titles as UTF-8.
#include <gtest/gtest.h>

#include <string>

#include "remote/ansi_text.h"
#include "remote/json_writer.h"

namespace {

TEST(JsonQuote, EscapesWhatJsonRequiresAndRepairsBrokenUtf8) {
  const std::pair<std::string, std::string> cases[] = {
      {"plain", "\"plain\""},
      {"say \"hi\"", "\"say \\\"hi\\\"\""},
      {"C:\\Music", "\"C:\\\\Music\""},
      {"a\r\nb\tc", "\"a\\r\\nb\\tc\""},
      {std::string("\x01\x1f", 2), "\"\\u0001\\u001f\""},
      {std::string("nul\0x", 5), "\"nul\\u0000x\""},
      {"</script>", "\"</script>\""},
      {"\xD0\x96\xE2\x82\xAC\xF0\x9F\x8E\xB5", "\"\xD0\x96\xE2\x82\xAC\xF0\x9F\x8E\xB5\""},  // Ж € and a 4-byte one
      {"\xC0", "\"\xEF\xBF\xBD\""},                      // a lead byte with nothing after it
      {"\x80x", "\"\xEF\xBF\xBDx\""},                    // a stray continuation byte
      {"\xC0\xAF", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},      // an overlong "/"
      {"\xED\xA0\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},  // a surrogate
      {"\xF4\x90\x80\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},  // beyond U+10FFFF
      {"\xE2\x82", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},      // cut short
  };
  for (const auto& c : cases) EXPECT_EQ(c.second, JsonQuote(c.first)) << c.first;
}

TEST(JsonWriter, PutsCommasBetweenMembersAndValuesAtEveryDepth) {
  JsonWriter json;
  json.BeginObject();
  json.Key("a").Number(-1);
  json.Key("b").BeginArray().Bool(true).Null().BeginObject().EndObject().BeginArray().EndArray().String("x").EndArray();
  json.Key("c").BeginObject().Key("d").Bool(false).EndObject();
  json.Key("e").Number(int64_t{1} << 40);
  json.EndObject();
  EXPECT_EQ("{\"a\":-1,\"b\":[true,null,{},[],\"x\"],\"c\":{\"d\":false},\"e\":1099511627776}", json.Text());
}

TEST(AnsiText, CodePage1251BecomesUtf8) {
  const std::pair<std::string, std::string> cases[] = {
      {"ABC xyz 09", "ABC xyz 09"},
      {"\xC0\xDF\xE0\xFF", "\xD0\x90\xD0\xAF\xD0\xB0\xD1\x8F"},  // А Я а я
      {"\xA8\xB8", "\xD0\x81\xD1\x91"},                          // Ё ё
      {"\x88\x96\xB9", "\xE2\x82\xAC\xE2\x80\x93\xE2\x84\x96"},  // € – №
      {"\xA0\xA9", "\xC2\xA0\xC2\xA9"},                          // no-break space, ©
      {"\x98", "\xEF\xBF\xBD"},                                  // undefined in the code page
  };
  for (const auto& c : cases) EXPECT_EQ(c.second, Cp1251ToUtf8(c.first)) << c.first;
}

}  // namespace
