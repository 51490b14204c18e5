#include "actions/outcome_messages.h"

#include "platform/code_page.h"
#include "player/start_errors.h"
#include "settings/default_ini.h"

UserMessage MessageFor(const LinkResult& result, const TLang& lang, unsigned notRunningFlags) {
  UserMessage message;
  switch (result.outcome) {
    case LinkOutcome::Done: break;
    case LinkOutcome::NotRunning:
      message = {UserMessage::Kind::Box, lang.Errors.NotFindHandle, lang.Other.Error, notRunningFlags};
      break;
    case LinkOutcome::StartFailed:
      // Start codes without a text of their own show nothing.
      if (const char* text = StartErrorText(result.startCode)) {
        std::string told = text;
        // Where it looked and where to change that, so that a first start without the player
        // where the settings say tells the user what to do.
        if (!result.tried.empty())
          told += "\r\n\r\n" + lang.Other.PlayerTried + "\r\n" + Utf8FromAnsi(result.tried) + "\r\n\r\n" +
                  lang.Other.PlayerWhere;
        message = {UserMessage::Kind::Box, told, lang.Other.Error, mb::kIconWarning};
      }
      break;
    case LinkOutcome::TrackInfo: message = {UserMessage::Kind::HotInfo, result.info, "", 0, 2}; break;
    case LinkOutcome::SwitchedOn:
    case LinkOutcome::SwitchedOff: {
      std::string text = result.which == PlayerSwitch::Shuffle ? "Shuffle" : "Repeat";
      text += result.outcome == LinkOutcome::SwitchedOn ? " ON" : " OFF";
      message = {UserMessage::Kind::HotInfo, text, "", 0, 1};
      break;
    }
  }
  return message;
}

UserMessage MessageFor(SettingsFileOutcome outcome, const TLang& lang) {
  if (outcome != SettingsFileOutcome::CannotCreate) return {};
  return {UserMessage::Kind::Box, lang.Errors.ErrorCreateIni, lang.Other.Error, mb::kOk | mb::kIconError};
}

void Show(const UserMessage& message, Desktop& desktop) {
  switch (message.kind) {
    case UserMessage::Kind::None: break;
    case UserMessage::Kind::Box: desktop.ShowMessageBox(message.text, message.caption, message.flags); break;
    // The display itself drops shows while the macro file runs.
    case UserMessage::Kind::HotInfo: desktop.DisplayHotInfo(message.text, message.lines); break;
  }
}

// A command sent, or a file ready, has nothing to tell: every action would otherwise take the
// language texts for nothing.
void ReportOutcome(Desktop& desktop, const SettingsStore& settings, const LinkResult& result,
                   unsigned notRunningFlags) {
  if (result.outcome == LinkOutcome::Done) return;
  Show(MessageFor(result, *settings.Lang(), notRunningFlags), desktop);
}

void ReportOutcome(Desktop& desktop, const SettingsStore& settings, SettingsFileOutcome outcome) {
  if (outcome != SettingsFileOutcome::CannotCreate) return;
  Show(MessageFor(outcome, *settings.Lang()), desktop);
}

SettingsFileOutcome GenerateIniFileOnRequest(Desktop& desktop, const SettingsStore& settings) {
  const LangSnapshot lang = settings.Lang();
  if (desktop.ShowMessageBox(lang->Other.qGenIniFile1 + "\r\n" + lang->Other.qGenIniFile2, lang->Other.Confirm,
                             mb::kYesNo | mb::kIconInformation) != mb::kIdYes)
    return SettingsFileOutcome::Declined;
  SettingsFileOutcome outcome = GenerateIniFile(settings.FilePath());
  ReportOutcome(desktop, settings, outcome);
  return outcome;
}
