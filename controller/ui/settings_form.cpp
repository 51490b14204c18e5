/*
 * Converts between the settings record and a form keyed by dialog control identifiers, using three
 * tables that pair each identifier with a function returning a reference to its field.
 * FormFromSettings walks the tables to fill the form, and StoreForm walks them again to write back
 * only the identifiers the form holds, so one table row defines both directions. The password, the
 * action entry and the input choices sit outside the tables because each needs its own conversion.
 * The remaining functions supply list entries, language text pairs and the font chooser's results.
 */
#include "ui/settings_form.h"

#include <cstdlib>
#include <iterator>

#include "base/base64.h"
#include "resources/resource_ids.h"
#include "base/text.h"
#include "settings/input_choices.h"
#include "settings/language.h"

namespace {

// TextOf cuts with substr, so these limits count bytes: a 300-byte user name is stored as its
// first 255.
constexpr size_t kLongText = 1023;
constexpr size_t kShortText = 255;

// The accessor returns a reference into whichever record it is given, so the same row serves both
// reading and writing; a new check box needs only a new row.
struct CheckField {
  int Id;
  bool& (*Field)(TSettings&);
};

const CheckField kChecks[] = {
    {IDC_HIDE_PROGRAM, [](TSettings& s) -> bool& { return s.HideProgram; }},
    {IDC_WARNING_ON_CLOSE, [](TSettings& s) -> bool& { return s.WarningOnClose; }},
    {IDC_AUTOSAVE_PLS, [](TSettings& s) -> bool& { return s.Timer.AutoSavePls; }},
    {IDC_SHOW_WINAMP_STATUS, [](TSettings& s) -> bool& { return s.ShowWinampStatus; }},
    {IDC_SHOW_INFO_ON_PLAY, [](TSettings& s) -> bool& { return s.ShowInfoOnPlay; }},
    {IDC_SHOW_SHUFFLE_STATUS, [](TSettings& s) -> bool& { return s.ShowShuffleStatus; }},
    {IDC_SHOW_REPEAT_STATUS, [](TSettings& s) -> bool& { return s.ShowRepeatStatus; }},
    {IDC_SHOW_PREV_NEXT_INFO, [](TSettings& s) -> bool& { return s.ShowPrevNextTrackInfo; }},
    {IDC_RC_ENABLED, [](TSettings& s) -> bool& { return s.RemoteControl.Enabled; }},
};

// Limit is the byte count TextOf keeps when this field is stored back.
struct TextField {
  int Id;
  size_t Limit;
  std::string& (*Field)(TSettings&);
};

const TextField kTexts[] = {
    {IDC_FONT_NAME, kLongText, [](TSettings& s) -> std::string& { return s.Font.Name; }},
    {IDC_FONT_DELIMITER, kLongText, [](TSettings& s) -> std::string& { return s.Font.Delimiter; }},
    {IDC_TIME_TO_ACTION, kLongText, [](TSettings& s) -> std::string& { return s.Timer.TimeToAction; }},
    {IDC_RC_USER, kShortText, [](TSettings& s) -> std::string& { return s.RemoteControl.UserName; }},
};

// Numbers travel as decimal text in the form's Texts map alongside the plain texts; an identifier
// in both tables would have its text replaced by the number, since the number loop runs second.
struct NumberField {
  int Id;
  int32_t& (*Field)(TSettings&);
};

const NumberField kNumbers[] = {
    {IDC_FONT_CYCLE, [](TSettings& s) -> int32_t& { return s.Font.Cycle; }},
    {IDC_FONT_COLOR, [](TSettings& s) -> int32_t& { return s.Font.Color; }},
    {IDC_FONT_WIDTH, [](TSettings& s) -> int32_t& { return s.Font.Width; }},
    {IDC_FONT_HEIGHT, [](TSettings& s) -> int32_t& { return s.Font.Height; }},
    {IDC_MIN_TO_ACTION, [](TSettings& s) -> int32_t& { return s.Timer.MinToAction; }},
    {IDC_AUTOSAVE_PLS_TIME, [](TSettings& s) -> int32_t& { return s.Timer.AutoSavePlsTime; }},
    {IDC_RC_PORT, [](TSettings& s) -> int32_t& { return s.RemoteControl.ListenPort; }},
};

// The control's text, or empty when the form lacks it.
std::string TextOf(const TSettingsForm& form, int id, size_t limit) {
  // find rather than operator[], so a const form is read without inserting an entry.
  auto found = form.Texts.find(id);
  if (found == form.Texts.end()) return std::string();
  return found->second.substr(0, limit);
}

// A linear scan whose bound N comes from the array's type, so the lists' sizes are never passed
// separately.
template <typename Value, size_t N>
int EntryOf(const Value (&values)[N], Value value) {
  for (size_t i = 0; i < N; ++i)
    if (values[i] == value) return static_cast<int>(i);
  return -1;
}

// Widened before llabs so that INT32_MIN gives "2147483648" instead of overflowing; -70 gives
// "70".
std::string AbsoluteText(int32_t value) {
  return std::to_string(std::llabs(static_cast<long long>(value)));
}

}  // namespace

std::string PasswordForDisplay(const std::string& stored) {
  // find returns npos when there is no zero byte, and substr(0, npos) then keeps the whole decoded
  // text; "ab\0cd" shows as "ab".
  std::string decoded = Base64Decode(stored);
  return decoded.substr(0, decoded.find('\0'));
}

TSettingsForm FormFromSettings(const TSettings& settings) {
  // A copy, because the table accessors take a non-const record.
  TSettings s = settings;
  TSettingsForm form;
  for (const CheckField& c : kChecks) form.Checks[c.Id] = c.Field(s);
  for (const TextField& t : kTexts) form.Texts[t.Id] = t.Field(s);
  for (const NumberField& n : kNumbers) form.Texts[n.Id] = IntToText(n.Field(s));
  form.Texts[IDC_WINAMP_PATH] = s.WinAmpPath;
  form.Texts[IDC_RC_PASSWORD] = PasswordForDisplay(s.RemoteControl.Password);
  // Action 20 selects entry 19, the last of the 20 action entries.
  form.ActionEntry = s.Timer.Action - 1;
  const InputChoices choices = ReadInputChoices(s).choices;
  form.Checks[IDC_MEDIA_KEYS] = choices.mediaKeys;
  // A choice not among the list's values gives -1, leaving that list with no selection.
  form.ModifierEntry = EntryOf(kHotKeyModifiers, choices.modifier);
  form.PanelClickEntry = EntryOf(kPanelClicks, choices.panelClick);
  return form;
}

namespace {

// Starts from the record's current choices so that a part the form lacks keeps its value; an entry
// outside its list's range, such as -1, counts as absent, and with all three absent the function
// returns before StoreInputChoices and the record is untouched.
void StoreInputForm(const TSettingsForm& form, TSettings& s) {
  InputChoices choices = ReadInputChoices(s).choices;
  const auto media = form.Checks.find(IDC_MEDIA_KEYS);
  const bool hasModifier = form.ModifierEntry >= 0 && form.ModifierEntry < static_cast<int>(std::size(kHotKeyModifiers));
  const bool hasClick = form.PanelClickEntry >= 0 && form.PanelClickEntry < static_cast<int>(std::size(kPanelClicks));
  if (media == form.Checks.end() && !hasModifier && !hasClick) return;
  if (media != form.Checks.end()) choices.mediaKeys = media->second;
  if (hasModifier) choices.modifier = kHotKeyModifiers[form.ModifierEntry];
  if (hasClick) choices.panelClick = kPanelClicks[form.PanelClickEntry];
  StoreInputChoices(choices, s);
}

}  // namespace

std::vector<std::string> HotKeyModifierEntries() {
  std::vector<std::string> entries;
  for (HotKeyModifier modifier : kHotKeyModifiers) entries.push_back(SettingText(modifier));
  return entries;
}

std::vector<std::string> PanelClickEntries() {
  std::vector<std::string> entries;
  for (PanelClick click : kPanelClicks) entries.push_back(SettingText(click));
  return entries;
}

// Each table row is written only when the form holds its identifier, so fields the form lacks keep
// their values.
void StoreForm(const TSettingsForm& form, TSettings& s) {
  for (const CheckField& c : kChecks) {
    auto found = form.Checks.find(c.Id);
    if (found != form.Checks.end()) c.Field(s) = found->second;
  }
  for (const TextField& t : kTexts)
    if (form.Texts.count(t.Id)) t.Field(s) = TextOf(form, t.Id, t.Limit);
  for (const NumberField& n : kNumbers)
    if (form.Texts.count(n.Id)) n.Field(s) = TextToIntLoose(TextOf(form, n.Id, kShortText));
  if (form.Texts.count(IDC_RC_PASSWORD)) {
    std::string typed = TextOf(form, IDC_RC_PASSWORD, kShortText);
    if (typed != PasswordForDisplay(s.RemoteControl.Password)) s.RemoteControl.Password = Base64Encode(typed);
  }
  // Written whatever the form holds: entry -1, no selection, stores action 0.
  s.Timer.Action = form.ActionEntry + 1;
  StoreInputForm(form, s);
}

std::vector<std::pair<int, std::string>> SettingsControlTexts(const TLangSettings& t) {
  return {
      {IDC_GB_MAIN, t.GBMain},
      {IDC_GB_HOT_INFO, t.GBHotInfo},
      {IDC_GB_FONT, t.GBFont},
      {IDC_GB_TIMER, t.GBTimer},
      {IDC_GB_REMOTE, t.GBRC},
      {IDC_HIDE_PROGRAM, t.HPrg},
      {IDC_WARNING_ON_CLOSE, t.WMessage},
      {IDC_AUTOSAVE_PLS, t.AutoSave},
      {IDC_SHOW_WINAMP_STATUS, t.SWStatus},
      {IDC_SHOW_INFO_ON_PLAY, t.SPInfo},
      {IDC_SHOW_SHUFFLE_STATUS, t.SSStatus},
      {IDC_SHOW_REPEAT_STATUS, t.SRStatus},
      {IDC_SHOW_PREV_NEXT_INFO, t.SPNTInfo},
      {IDC_RC_ENABLED, t.RCEnabled},
      {IDC_SELECT_FONT, t.BtnSelFont},
      {IDC_FONT_DEFAULT, t.BtnDefault},
      {IDC_MEDIA_KEYS, t.MediaKeys},
  };
}

std::vector<std::pair<std::string, std::string>> SettingsLabelTexts(const TLangSettings& t) {
  return {
      {"Winamp Path :", t.WPath},
      {"Name :", t.FName},
      {"Delay :", t.FCycle},
      {"Delimiter :", t.FDelimiter},
      {"Color :", t.FColor},
      {"Width :", t.FWidth},
      {"Height :", t.FHeight},
      {"Action after time (Minutes)", t.TAATime},
      {"Action in time (HH:MM)", t.TAITime},
      {"Action :", t.TAction},
      {"AutoSave playlist time (Minutes)", t.TASPList},
      {"Listen Port", t.RCPort},
      {"UserName", t.RCUser},
      {"Password", t.RCPass},
      {"Keys :", t.LKeys},
      {"Panel :", t.LPanel},
  };
}

std::vector<std::string> TimerActionEntries(const TLangMenu& m) {
  std::vector<std::string> entries;
  for (int32_t action = 1; action <= 20; ++action) entries.push_back(TimerActionText(m, action));
  return entries;
}

void ApplyFontDefaults(TSettings& s) {
  s.Font.Name = "Comic Sans MS";
  s.Font.Color = 255;
  s.Font.Width = 15;
  s.Font.Height = 70;
}

// Only the colour keeps its sign; a width of -15 shows as "15" while the record keeps -15.
std::map<int, std::string> FontFieldTexts(const TTextOutS& font) {
  return {{IDC_FONT_NAME, font.Name},
          {IDC_FONT_COLOR, IntToText(font.Color)},
          {IDC_FONT_WIDTH, AbsoluteText(font.Width)},
          {IDC_FONT_HEIGHT, AbsoluteText(font.Height)}};
}

// Cycle and Delimiter are not touched.
void ApplyFontChoice(const TFontChoice& choice, TSettings& s) {
  s.Font.Name = choice.Face;
  s.Font.Width = choice.Width;
  s.Font.Height = choice.Height;
  s.Font.Color = choice.Color;
  s.Font.Italic = choice.Italic;
  s.Font.StrikeOut = choice.StrikeOut;
  s.Font.Underline = choice.Underline;
}

std::string FaceFromField(const char* field, size_t size) {
  size_t length = 0;
  while (length < size && field[length] != '\0') ++length;
  return std::string(field, length);
}
