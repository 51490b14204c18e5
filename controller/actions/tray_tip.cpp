/*
 * Builds the tooltip from a track and the armed timers: the timer lines are filled from language
 * patterns and cut first, and the title line gets the room they leave.
 */
#include "actions/tray_tip.h"

#include "base/text.h"
#include "base/unicode_text.h"
#include "platform/code_page.h"
#include "settings/language.h"

namespace {
// `pattern` with every `name` replaced by `value`; the values are not searched again.
std::string Fill(const std::string& pattern, const std::string& name, const std::string& value) {
  std::string filled;
  size_t from = 0;
  // For example, Fill("{m} of {m}", "{m}", "5") gives "5 of 5"; each search resumes in the pattern
  // just after the previous match.
  for (size_t at; (at = pattern.find(name, from)) != std::string::npos; from = at + name.size())
    filled += pattern.substr(from, at - from) + value;
  return filled + pattern.substr(from);
}

std::u16string TitleLine(const TipTrack& track, uint32_t codePage) {
  if (!track.playerRunning || track.title.empty()) return u"Quorlin";
  std::u16string title;
  // A title that the code page cannot decode is taken as UTF-8.
  if (!DecodeCodePage(codePage, track.title, title)) title = Utf8ToUtf16(track.title);
  return Utf8ToUtf16(IntToText(track.position + 1) + ". ") + title;
}
}  // namespace

int32_t MinutesLeft(int32_t minutes, uint64_t elapsedMs) {
  const uint64_t total = minutes > 0 ? static_cast<uint64_t>(minutes) * 60000u : 0;
  if (elapsedMs >= total) return 0;
  // Adding 59999 rounds up: five minutes with 61000 ms elapsed leaves 239000 ms, which gives 4.
  return static_cast<int32_t>((total - elapsedMs + 59999u) / 60000u);
}

std::u16string TrayTipText(const TipTrack& track, const ArmedTimers& timers, const TLang& lang,
                           uint32_t titleCodePage) {
  const std::string& action = TimerActionText(lang.Menu, timers.action);
  std::u16string timerLines;
  if (timers.minutesLeft)
    timerLines += u"\n" + Utf8ToUtf16(Fill(Fill(lang.Other.TipAfterTime, "{action}", action), "{minutes}",
                                           IntToText(*timers.minutesLeft)));
  if (timers.clockTime)
    timerLines += u"\n" + Utf8ToUtf16(Fill(Fill(lang.Other.TipInTime, "{action}", action), "{time}", *timers.clockTime));
  timerLines = CutUtf16(timerLines, kTrayTipLimit);
  const std::u16string title = TitleLine(track, titleCodePage);
  // The timer lines are already within the limit, so the title's room never drops below zero; with
  // 40 units of timer lines, the title keeps at most 87.
  return CutUtf16(title, kTrayTipLimit - timerLines.size()) + timerLines;
}
