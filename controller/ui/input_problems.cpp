/*
 * Builds one warning text with up to two sections: first the unknown settings, then the hotkeys
 * held by others. ReportInputProblems shows it only when it is not empty.
 */
#include "ui/input_problems.h"

#include "ui/hot_key_help.h"

std::string InputProblemsText(const TLangHotKey& texts, const InputChoices& choices,
                              const std::vector<SystemHotKey>& failed, const std::vector<UnknownSetting>& unknown) {
  std::string text;
  // CR LF goes only between lines, so the text never starts with a line break.
  auto line = [&text](const std::string& next) { text += (text.empty() ? "" : "\r\n") + next; };
  if (!unknown.empty()) line(texts.UnknownValue);
  for (const UnknownSetting& setting : unknown) line(setting.key + "=" + setting.value + " -> " + setting.usedInstead);
  if (!failed.empty()) {
    // The blank separator line appears only when an unknown-settings section comes before it.
    if (!text.empty()) line("");
    line(texts.KeysHeld);
    for (const SystemHotKey& key : failed)
      line(KeyName(texts, choices.modifier, key) + " >>> " + KeyActionText(texts, key));
    line("");
    line(texts.KeysAdvice);
  }
  return text;
}

void ReportInputProblems(Desktop& desktop, const TLangHotKey& texts, const InputChoices& choices,
                         const std::vector<SystemHotKey>& failed, const std::vector<UnknownSetting>& unknown) {
  const std::string text = InputProblemsText(texts, choices, failed, unknown);
  if (!text.empty()) desktop.ShowMessageBox(text, texts.Caption, mb::kIconWarning);
}
