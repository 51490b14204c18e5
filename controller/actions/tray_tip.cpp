#include "actions/tray_tip.h"

#include "base/text.h"
#include "base/unicode_text.h"
#include "platform/code_page.h"

namespace {
// Timer actions 1..19 are the menu's M_Action2..M_Action20; 20, the macro file, is M_Action1.
std::string TLangMenu::*const kTimerActionTexts[] = {
    &TLangMenu::M_Action1,  &TLangMenu::M_Action2,  &TLangMenu::M_Action3,  &TLangMenu::M_Action4,
    &TLangMenu::M_Action5,  &TLangMenu::M_Action6,  &TLangMenu::M_Action7,  &TLangMenu::M_Action8,
    &TLangMenu::M_Action9,  &TLangMenu::M_Action10, &TLangMenu::M_Action11, &TLangMenu::M_Action12,
    &TLangMenu::M_Action13, &TLangMenu::M_Action14, &TLangMenu::M_Action15, &TLangMenu::M_Action16,
    &TLangMenu::M_Action17, &TLangMenu::M_Action18, &TLangMenu::M_Action19, &TLangMenu::M_Action20,
};
constexpr int32_t kStopTrackAction = 4;
constexpr int32_t kMacroAction = 20;

// `pattern` with every `name` replaced by `value`; the values are not searched again.
std::string Fill(const std::string& pattern, const std::string& name, const std::string& value) {
  std::string filled;
  size_t from = 0;
  for (size_t at; (at = pattern.find(name, from)) != std::string::npos; from = at + name.size())
    filled += pattern.substr(from, at - from) + value;
  return filled + pattern.substr(from);
}

std::u16string TitleLine(const TipTrack& track, uint32_t codePage) {
  if (!track.playerRunning || track.title.empty()) return u"Quorlin";
  std::u16string title;
  if (!DecodeCodePage(codePage, track.title, title)) title = Utf8ToUtf16(track.title);
  return Utf8ToUtf16(IntToText(track.position + 1) + ". ") + title;
}
}  // namespace

int32_t MinutesLeft(int32_t minutes, uint64_t elapsedMs) {
  const uint64_t total = minutes > 0 ? static_cast<uint64_t>(minutes) * 60000u : 0;
  if (elapsedMs >= total) return 0;
  return static_cast<int32_t>((total - elapsedMs + 59999u) / 60000u);
}

const std::string& TimerActionText(const TLangMenu& menu, int32_t action) {
  if (action < 1 || action > kMacroAction) action = kStopTrackAction;
  return menu.*kTimerActionTexts[action % kMacroAction];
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
  return CutUtf16(title, kTrayTipLimit - timerLines.size()) + timerLines;
}
