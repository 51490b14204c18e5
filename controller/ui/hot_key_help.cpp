/*
 * Builds the hotkey help and the per-key name and action texts, which input_problems.cpp reuses.
 * It picks language texts through tables of member pointers. Action keys use 1-based ids, so id 1
 * maps to index 0. Media keys are recognised by MediaKeyOf and named in kMediaKeys order.
 */
#include "ui/hot_key_help.h"

#include <algorithm>
#include <iterator>

#include "actions/actions.h"
#include "platform/desktop.h"

namespace {

// Indexed by action number minus one; the static_assert below keeps the table the same length as
// the action list.
const std::string TLangHotKey::*const kHotKeyTexts[] = {
    &TLangHotKey::HotKey1,  &TLangHotKey::HotKey2,  &TLangHotKey::HotKey3,  &TLangHotKey::HotKey4,
    &TLangHotKey::HotKey5,  &TLangHotKey::HotKey6,  &TLangHotKey::HotKey7,  &TLangHotKey::HotKey8,
    &TLangHotKey::HotKey9,  &TLangHotKey::HotKey10, &TLangHotKey::HotKey11, &TLangHotKey::HotKey12,
    &TLangHotKey::HotKey13, &TLangHotKey::HotKey14, &TLangHotKey::HotKey15, &TLangHotKey::HotKey16,
    &TLangHotKey::HotKey17, &TLangHotKey::HotKey18, &TLangHotKey::HotKey19, &TLangHotKey::HotKey20,
    &TLangHotKey::HotKey21, &TLangHotKey::HotKey22};

static_assert(sizeof kHotKeyTexts / sizeof kHotKeyTexts[0] == ActionCount, "one text per hotkey");

// Same order as kMediaKeys, since MediaKeyOf's result indexes both tables.
const std::string TLangHotKey::*const kMediaKeyNames[] = {&TLangHotKey::MediaPlayPause, &TLangHotKey::MediaStop,
                                                          &TLangHotKey::MediaNext, &TLangHotKey::MediaPrev};

static_assert(sizeof kMediaKeyNames / sizeof kMediaKeyNames[0] == std::size(kMediaKeys), "one name per media key");

std::string FirstLine(const TLangHotKey& texts, HotKeyModifier modifier) {
  if (modifier == HotKeyModifier::Win) return texts.GBText;
  if (modifier == HotKeyModifier::Off) return texts.KeysOff;
  // Example: a Ctrl+Alt modifier gives GBTextKeys, a space, the modifier's setting text and " +".
  return texts.GBTextKeys + " " + SettingText(modifier) + " +";
}

bool Failed(const std::vector<SystemHotKey>& failed, int id) {
  return std::any_of(failed.begin(), failed.end(), [id](const SystemHotKey& key) { return key.id == id; });
}

}  // namespace

std::string KeyName(const TLangHotKey& texts, HotKeyModifier modifier, const SystemHotKey& key) {
  const int media = MediaKeyOf(key.id);
  // Media keys take their language name; any other key is named by its modifier and its 0-based
  // action index.
  if (media >= 0) return texts.*kMediaKeyNames[media];
  return ActionKeyName(modifier, key.id - 1);
}

std::string KeyActionText(const TLangHotKey& texts, const SystemHotKey& key) {
  const int media = MediaKeyOf(key.id);
  if (media >= 0) {
    const int number = kMediaKeys[media].actionNumber;
    // A media key with action number 0 stands for both play and pause, so both texts are joined
    // with " / ".
    if (number == 0) return texts.HotKey1 + " / " + texts.HotKey3;
    return texts.*kHotKeyTexts[number - 1];
  }
  // Ids outside 1..ActionCount have no text and give an empty string.
  if (key.id < 1 || key.id > ActionCount) return "";
  return texts.*kHotKeyTexts[key.id - 1];
}

std::string HotKeyHelpText(const TLangHotKey& texts, const InputChoices& choices,
                           const std::vector<SystemHotKey>& failed) {
  std::string help = FirstLine(texts, choices.modifier);
  std::vector<SystemHotKey> lines;
  // Off lists no action keys; the others get ids 1..ActionCount, and the media keys follow from
  // kMediaKeyIdBase when they are on.
  if (choices.modifier != HotKeyModifier::Off)
    for (int i = 0; i < ActionCount; ++i) lines.push_back({1 + i, 0, ActionCatalogue[i].VirtualKey});
  if (choices.mediaKeys)
    for (int n = 0; n < static_cast<int>(std::size(kMediaKeys)); ++n)
      lines.push_back({kMediaKeyIdBase + n, 0, kMediaKeys[n].virtualKey});
  for (const SystemHotKey& key : lines) {
    help += "\r\n" + KeyName(texts, choices.modifier, key) + " >>> " + KeyActionText(texts, key);
    // A key whose id appears in `failed` gets NotRegistered, set off by three spaces.
    if (Failed(failed, key.id)) help += "   " + texts.NotRegistered;
  }
  return help;
}

void ShowHotKeyHelp(Desktop& desktop, const TLangHotKey& texts, const InputChoices& choices,
                    const std::vector<SystemHotKey>& failed) {
  desktop.ShowMessageBox(HotKeyHelpText(texts, choices, failed), texts.Caption, mb::kIconInformation);
}
