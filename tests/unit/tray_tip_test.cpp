// The tray icon's tooltip: the title, the armed timers' lines, and the cut to the limit.
#include <gtest/gtest.h>

#include <string>

#include "actions/tray_tip.h"
#include "base/unicode_text.h"

namespace {
// Renders the tip and turns its UTF-16 into UTF-8, so the cases can be written as narrow strings.
// The title is read in codePage, which is 1252 unless given.
std::string Tip(const TipTrack& track, const ArmedTimers& timers, const TLang& lang = TLang(),
                uint32_t codePage = 1252) {
  return Utf16ToUtf8(TrayTipText(track, timers, lang, codePage));
}

// Without a running player or a title, the tip is the fixed program name alone. Otherwise it is
// the 1-based position, a dot and the title, so position 4 shows "5.". Each armed timer adds a
// line naming its action, the countdown before the clock, and action 77 is out of range and shows
// as Stop Track.
TEST(TrayTip, TitleLineAndTimerLines) {
  struct Case {
    const char* what;
    bool running;
    int32_t position;
    const char* title;
    ArmedTimers timers;
    const char* tip;
  };
  ArmedTimers countdown;
  countdown.minutesLeft = 12;
  countdown.action = 4;
  ArmedTimers clock;
  clock.clockTime = "07:30";
  clock.action = 20;
  ArmedTimers both = countdown;
  both.clockTime = "23:05";
  ArmedTimers outOfRange;
  outOfRange.minutesLeft = 1;
  outOfRange.action = 77;
  const Case cases[] = {
      {"no player", false, 3, "stale", {}, "Quorlin"},
      {"a player without a title", true, 0, "", {}, "Quorlin"},
      {"position and title", true, 4, "Artist - Song", {}, "5. Artist - Song"},
      {"title in the system's code page", true, 0, "Caf\xE9", {}, u8"1. Café"},
      {"countdown", true, 0, "A", countdown, "1. A\nStop Track in 12 min"},
      {"clock timer running the macros", false, 0, "", clock, "Quorlin\nMacros at 07:30"},
      {"both armed", true, 1, "B", both, "2. B\nStop Track in 12 min\nStop Track at 23:05"},
      {"an unknown action stops", false, 0, "", outOfRange, "Quorlin\nStop Track in 1 min"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.tip, Tip({c.running, c.position, c.title}, c.timers)) << c.what;
}

// Every {minutes} is replaced, unknown braces such as {other} are left alone, and the clock time
// is inserted as it stands without being searched for placeholders.
TEST(TrayTip, TimerLinesAreTheLanguagesTexts) {
  TLang lang;
  lang.Menu.M_Action6 = u8"Следующий";
  lang.Other.TipAfterTime = u8"{action} через {minutes} мин ({minutes})";
  lang.Other.TipInTime = "{time}: {action} {other}";
  ArmedTimers timers;
  timers.minutesLeft = 3;
  timers.clockTime = "{action}";  // a value is not searched again
  timers.action = 5;
  EXPECT_EQ(u8"Quorlin\nСледующий через 3 мин (3)\n{action}: Следующий {other}", Tip({}, timers, lang));
}

// A 300-character title is cut so the tip is exactly kTrayTipLimit long, with the whole timer line
// at its end.
TEST(TrayTip, CutToTheLimitWithoutPartingACharacterKeepingTheTimerLine) {
  ArmedTimers timers;
  timers.minutesLeft = 15;
  const std::u16string timerLine = u"\nStop Track in 15 min";  // 21 units leave 106 for the title

  const std::string longTitle(300, 'x');
  std::u16string tip = TrayTipText({true, 0, longTitle}, timers, TLang(), 1252);
  ASSERT_EQ(kTrayTipLimit, tip.size());
  EXPECT_EQ(timerLine, tip.substr(tip.size() - timerLine.size()));
  EXPECT_EQ(u"1. xxx", tip.substr(0, 6));

  // A title of characters outside the basic plane, in a UTF-8 system code page: the cut falls
  // inside a pair, which is dropped whole.
  std::string clefs;
  // Each four-byte sequence becomes a surrogate pair. "1. " plus 51 pairs is 3 + 102 = 105 units,
  // and the half pair that would make 106 is dropped, so the title ends in a low surrogate.
  for (int i = 0; i < 100; ++i) clefs += "\xF0\x9D\x84\x9E";
  tip = TrayTipText({true, 0, clefs}, timers, TLang(), 65001);
  const std::u16string title = tip.substr(0, tip.size() - timerLine.size());
  EXPECT_LE(tip.size(), kTrayTipLimit);
  EXPECT_EQ(kTrayTipLimit - 1, tip.size());  // "1. " and whole pairs: 105 of the 106 units
  EXPECT_EQ(0u, (title.size() - 3) % 2);
  EXPECT_EQ(u'\xDD1E', title.back());
}

// Takes whole minutes and elapsed milliseconds, and any started minute still counts. 1 ms into 12
// minutes leaves 12, while exactly 12 * 60000 ms, or a negative minute count, leaves 0.
TEST(TrayTip, MinutesLeftRoundUp) {
  EXPECT_EQ(12, MinutesLeft(12, 0));
  EXPECT_EQ(12, MinutesLeft(12, 1));
  EXPECT_EQ(11, MinutesLeft(12, 60000));
  EXPECT_EQ(1, MinutesLeft(12, 12 * 60000 - 1));
  EXPECT_EQ(0, MinutesLeft(12, 12 * 60000));
  EXPECT_EQ(0, MinutesLeft(-3, 0));
}

// DecodeUtf8 reports faulty input with false, while Utf8ToUtf16 and Utf16ToUtf8 put U+FFFD in
// place of each fault. CutUtf16 keeps at most the given number of units without splitting a
// surrogate pair, so a cut at 3 drops the pair whole.
TEST(UnicodeText, Utf8RoundTripsAndFaultsAreFound) {
  const std::string text = u8"Aé€\U0001D11E";
  std::u16string wide;
  ASSERT_TRUE(DecodeUtf8(text, wide));
  EXPECT_EQ(u"Aé€\U0001D11E", wide);
  EXPECT_EQ(text, Utf16ToUtf8(wide));
  for (const char* bad : {"\xC3", "\xC3\x28", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"})
    EXPECT_FALSE(DecodeUtf8(bad, wide)) << bad;
  EXPECT_EQ(u"a\xFFFD" u"b", Utf8ToUtf16("a\xFF" "b"));
  EXPECT_EQ("\xEF\xBF\xBD", Utf16ToUtf8(std::u16string(1, u'\xD800')));
  EXPECT_EQ(u"ab", CutUtf16(u"ab\U0001D11E", 3));
  EXPECT_EQ(u"ab\U0001D11E", CutUtf16(u"ab\U0001D11E", 4));
}
}  // namespace
