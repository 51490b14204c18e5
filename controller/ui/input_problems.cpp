#include "ui/input_problems.h"

#include "ui/hot_key_help.h"

std::string InputProblemsText(const TLangHotKey& texts, const InputChoices& choices,
                              const std::vector<SystemHotKey>& failed, const std::vector<UnknownSetting>& unknown) {
  std::string text;
  auto line = [&text](const std::string& next) { text += (text.empty() ? "" : "\r\n") + next; };
  for (const UnknownSetting& setting : unknown)
    line("Quorlin.ini: " + setting.key + "=" + setting.value + " is not a known value; " + setting.usedInstead +
         " is used.");
  if (!failed.empty()) {
    if (!text.empty()) line("");
    line("Another program holds these keys, so these actions have no hotkey:");
    for (const SystemHotKey& key : failed) line(KeyName(choices, key) + " >>> " + KeyActionText(texts, key));
    line("");
    line("Choose another modifier in the settings, or close the program that holds the keys.");
  }
  return text;
}

void ReportInputProblems(Desktop& desktop, const TLangHotKey& texts, const InputChoices& choices,
                         const std::vector<SystemHotKey>& failed, const std::vector<UnknownSetting>& unknown) {
  const std::string text = InputProblemsText(texts, choices, failed, unknown);
  if (!text.empty()) desktop.ShowMessageBox(text, texts.Caption, mb::kIconWarning);
}
