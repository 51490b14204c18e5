#include "ui/hot_key_help.h"

#include "platform/desktop.h"
#include "settings/language_texts.h"

namespace {

// In the order of the hook library's key table: entry i is the key of action i + 1.
const char* const kHotKeyNames[] = {"X", "Z", "C", "V", "B", "Q", "A", "T", "W", "U", "P",
                                    "S", "G", "H", "Y", "N", "I", "UP Arrow", "Down Arrow",
                                    "Right Arrow", "Left Arrow", "L"};

const std::string TLangHotKey::*const kHotKeyTexts[] = {
    &TLangHotKey::HotKey1,  &TLangHotKey::HotKey2,  &TLangHotKey::HotKey3,  &TLangHotKey::HotKey4,
    &TLangHotKey::HotKey5,  &TLangHotKey::HotKey6,  &TLangHotKey::HotKey7,  &TLangHotKey::HotKey8,
    &TLangHotKey::HotKey9,  &TLangHotKey::HotKey10, &TLangHotKey::HotKey11, &TLangHotKey::HotKey12,
    &TLangHotKey::HotKey13, &TLangHotKey::HotKey14, &TLangHotKey::HotKey15, &TLangHotKey::HotKey16,
    &TLangHotKey::HotKey17, &TLangHotKey::HotKey18, &TLangHotKey::HotKey19, &TLangHotKey::HotKey20,
    &TLangHotKey::HotKey21, &TLangHotKey::HotKey22};

static_assert(sizeof kHotKeyNames / sizeof kHotKeyNames[0] == 22, "one name per hotkey");
static_assert(sizeof kHotKeyTexts / sizeof kHotKeyTexts[0] == 22, "one text per hotkey");

}  // namespace

std::string HotKeyHelpText(const TLangHotKey& texts) {
  std::string help = texts.GBText;
  for (int i = 0; i < 22; ++i) help += std::string("\r\n") + kHotKeyNames[i] + " >>> " + texts.*kHotKeyTexts[i];
  return help;
}

void ShowHotKeyHelp(Desktop& desktop, const TLang& lang) {
  desktop.ShowMessageBox(HotKeyHelpText(lang.HotKey), lang.HotKey.Caption, mb::kIconInformation);
}
