// The language texts: their loading, and the table of every text's section and key.
#include "settings/language.h"

#include <algorithm>

#include "base/text.h"
#include "base/unicode_text.h"
#include "platform/code_page.h"
#include "platform/files.h"
#include "settings/ini_file.h"

namespace {
// Pairs a key name in a language file with the Record member that receives its text, so one table
// per section drives every pass over the texts.
template <typename Record>
struct TextKey {
  const char* key;
  // A pointer to member: record.*field reaches the same string in whichever record is passed.
  std::string Record::*field;
};

// Each text field is named after its key.
#define QL_KEY(Record, name) TextKey<Record>{#name, &Record::name}

// Each table lists one section's keys in visiting order. A member left out of its table is never
// read from the file and keeps its built-in text.
const TextKey<TLangMenu> kMenuKeys[] = {
    QL_KEY(TLangMenu, M_Close), QL_KEY(TLangMenu, M_About), QL_KEY(TLangMenu, M_HotKeys),
    QL_KEY(TLangMenu, M_Timer), QL_KEY(TLangMenu, M_Action), QL_KEY(TLangMenu, M_ActionIT),
    QL_KEY(TLangMenu, M_ActionAT), QL_KEY(TLangMenu, M_Action1), QL_KEY(TLangMenu, M_Action2),
    QL_KEY(TLangMenu, M_Action3), QL_KEY(TLangMenu, M_Action4), QL_KEY(TLangMenu, M_Action5),
    QL_KEY(TLangMenu, M_Action6), QL_KEY(TLangMenu, M_Action7), QL_KEY(TLangMenu, M_Action8),
    QL_KEY(TLangMenu, M_Action9), QL_KEY(TLangMenu, M_Action10), QL_KEY(TLangMenu, M_Action11),
    QL_KEY(TLangMenu, M_Action12), QL_KEY(TLangMenu, M_Action13), QL_KEY(TLangMenu, M_Action14),
    QL_KEY(TLangMenu, M_Action15), QL_KEY(TLangMenu, M_Action16), QL_KEY(TLangMenu, M_Action17),
    QL_KEY(TLangMenu, M_Action18), QL_KEY(TLangMenu, M_Action19), QL_KEY(TLangMenu, M_Action20),
    QL_KEY(TLangMenu, M_Settings), QL_KEY(TLangMenu, M_GenINI), QL_KEY(TLangMenu, M_RCTRL),
    QL_KEY(TLangMenu, M_HFP), QL_KEY(TLangMenu, M_Panel),
};

// Indexed by number minus one: entry 0 is M_Action1, entry 19 is M_Action20.
std::string TLangMenu::*const kActionTexts[] = {
    &TLangMenu::M_Action1,  &TLangMenu::M_Action2,  &TLangMenu::M_Action3,  &TLangMenu::M_Action4,
    &TLangMenu::M_Action5,  &TLangMenu::M_Action6,  &TLangMenu::M_Action7,  &TLangMenu::M_Action8,
    &TLangMenu::M_Action9,  &TLangMenu::M_Action10, &TLangMenu::M_Action11, &TLangMenu::M_Action12,
    &TLangMenu::M_Action13, &TLangMenu::M_Action14, &TLangMenu::M_Action15, &TLangMenu::M_Action16,
    &TLangMenu::M_Action17, &TLangMenu::M_Action18, &TLangMenu::M_Action19, &TLangMenu::M_Action20,
};
// The top of the valid timer action range, 1 to 20.
constexpr int32_t kMacroTimerAction = 20;
// The action whose text stands in for any timer action outside 1 to 20.
constexpr int32_t kStopTrackTimerAction = 4;

const TextKey<TLangHotKey> kHotKeyKeys[] = {
    QL_KEY(TLangHotKey, Caption), QL_KEY(TLangHotKey, GBText), QL_KEY(TLangHotKey, HotKey1),
    QL_KEY(TLangHotKey, HotKey2), QL_KEY(TLangHotKey, HotKey3), QL_KEY(TLangHotKey, HotKey4),
    QL_KEY(TLangHotKey, HotKey5), QL_KEY(TLangHotKey, HotKey6), QL_KEY(TLangHotKey, HotKey7),
    QL_KEY(TLangHotKey, HotKey8), QL_KEY(TLangHotKey, HotKey9), QL_KEY(TLangHotKey, HotKey10),
    QL_KEY(TLangHotKey, HotKey11), QL_KEY(TLangHotKey, HotKey12), QL_KEY(TLangHotKey, HotKey13),
    QL_KEY(TLangHotKey, HotKey14), QL_KEY(TLangHotKey, HotKey15), QL_KEY(TLangHotKey, HotKey16),
    QL_KEY(TLangHotKey, HotKey17), QL_KEY(TLangHotKey, HotKey18), QL_KEY(TLangHotKey, HotKey19),
    QL_KEY(TLangHotKey, HotKey20), QL_KEY(TLangHotKey, HotKey21), QL_KEY(TLangHotKey, HotKey22),
    QL_KEY(TLangHotKey, GBTextKeys), QL_KEY(TLangHotKey, KeysOff), QL_KEY(TLangHotKey, NotRegistered),
    QL_KEY(TLangHotKey, KeysHeld), QL_KEY(TLangHotKey, KeysAdvice), QL_KEY(TLangHotKey, UnknownValue),
    QL_KEY(TLangHotKey, MediaPlayPause), QL_KEY(TLangHotKey, MediaStop), QL_KEY(TLangHotKey, MediaNext),
    QL_KEY(TLangHotKey, MediaPrev),
};

const TextKey<TLangSettings> kSettingsKeys[] = {
    QL_KEY(TLangSettings, Caption), QL_KEY(TLangSettings, GBMain), QL_KEY(TLangSettings, GBHotInfo),
    QL_KEY(TLangSettings, GBFont), QL_KEY(TLangSettings, GBTimer), QL_KEY(TLangSettings, WPath),
    QL_KEY(TLangSettings, HPrg), QL_KEY(TLangSettings, WMessage), QL_KEY(TLangSettings, AutoSave),
    QL_KEY(TLangSettings, SWStatus), QL_KEY(TLangSettings, SSStatus), QL_KEY(TLangSettings, SPNTInfo),
    QL_KEY(TLangSettings, SPInfo), QL_KEY(TLangSettings, SRStatus), QL_KEY(TLangSettings, FName),
    QL_KEY(TLangSettings, FColor), QL_KEY(TLangSettings, FWidth), QL_KEY(TLangSettings, FHeight),
    QL_KEY(TLangSettings, BtnSelFont), QL_KEY(TLangSettings, BtnDefault), QL_KEY(TLangSettings, FDelimiter),
    QL_KEY(TLangSettings, FCycle), QL_KEY(TLangSettings, TAATime), QL_KEY(TLangSettings, TAITime),
    QL_KEY(TLangSettings, TASPList), QL_KEY(TLangSettings, TAction), QL_KEY(TLangSettings, GBRC),
    QL_KEY(TLangSettings, RCPort), QL_KEY(TLangSettings, RCUser), QL_KEY(TLangSettings, RCPass),
    QL_KEY(TLangSettings, RCEnabled), QL_KEY(TLangSettings, MediaKeys), QL_KEY(TLangSettings, LKeys),
    QL_KEY(TLangSettings, LPanel), QL_KEY(TLangSettings, Language), QL_KEY(TLangSettings, BtnOK),
    QL_KEY(TLangSettings, BtnCancel), QL_KEY(TLangSettings, BtnColour),
};

const TextKey<TLangError> kErrorsKeys[] = {
    QL_KEY(TLangError, ErrorInitRC), QL_KEY(TLangError, recvFailed), QL_KEY(TLangError, NotFindHandle),
    QL_KEY(TLangError, ErrorCreateIni), QL_KEY(TLangError, CannotFoundMacrosFile),
    QL_KEY(TLangError, CannotCreateTrayIcon), QL_KEY(TLangError, CannotCreateMenu),
    QL_KEY(TLangError, CannotHideApp), QL_KEY(TLangError, CannotRegisterClass),
    QL_KEY(TLangError, CannotCreateMainWindow), QL_KEY(TLangError, CannotGetTimeForAction1),
    QL_KEY(TLangError, CannotGetTimeForAction2), QL_KEY(TLangError, AlreadyExecute),
    QL_KEY(TLangError, CanotLoadLibrary),
};

const TextKey<TLangOther> kOtherKeys[] = {
    QL_KEY(TLangOther, qGenIniFile1), QL_KEY(TLangOther, qGenIniFile2), QL_KEY(TLangOther, SelectDir),
    QL_KEY(TLangOther, ConfirmExit), QL_KEY(TLangOther, IniLoader), QL_KEY(TLangOther, Warning),
    QL_KEY(TLangOther, Error), QL_KEY(TLangOther, Confirm), QL_KEY(TLangOther, FirstStart1),
    QL_KEY(TLangOther, FirstStart2), QL_KEY(TLangOther, FirstStart3), QL_KEY(TLangOther, IncorrectAction),
    QL_KEY(TLangOther, TipAfterTime), QL_KEY(TLangOther, TipInTime), QL_KEY(TLangOther, PlayerTried),
    QL_KEY(TLangOther, PlayerWhere),
};

#undef QL_KEY

// The code page of the file's texts: its own [Info] CodePage when that is a number the system
// knows as a code page, else the system's.
uint32_t TextCodePage(IniFile& ini, uint32_t systemCodePage) {
  // [Info] CodePage is read as raw text. It counts only when it is a whole positive number and a
  // trial decode in that code page succeeds.
  bool whole = false;
  const int32_t named = TextToIntLoose(ini.ReadString("Info", "CodePage", ""), &whole);
  std::u16string probe;
  if (whole && named > 0 && DecodeCodePage(static_cast<uint32_t>(named), "", probe))
    return static_cast<uint32_t>(named);
  return systemCodePage;
}

// `bytes` in UTF-8; false when they are not valid in `codePage`.
bool ToUtf8(uint32_t codePage, const std::string& bytes, std::string& text) {
  std::u16string wide;
  // On failure `text` is left untouched, so the caller's built-in string survives.
  if (!DecodeCodePage(codePage, bytes, wide)) return false;
  text = Utf16ToUtf8(wide);
  return true;
}

// Language files are read as bytes whatever the system: the system's profile functions would
// pass the texts through its own code page first, and lose what it cannot hold.
constexpr IniBackendKind kLanguageBackend = IniBackendKind::Portable;

// Passes each key of one table to the visitor, together with the section name and the record's
// matching string.
template <typename Record, size_t N>
void VisitSection(const char* section, const TextKey<Record> (&keys)[N], Record& record, const LangTextVisitor& visit) {
  for (const TextKey<Record>& k : keys) visit(section, k.key, record.*k.field);
}
}  // namespace

// n must be 1 to 20; the table is indexed at n - 1 without a check.
const std::string& MenuActionText(const TLangMenu& menu, int n) { return menu.*kActionTexts[n - 1]; }

const std::string& TimerActionText(const TLangMenu& menu, int32_t action) {
  // Any action outside 1 to 20 is treated as 4.
  if (action < 1 || action > kMacroTimerAction) action = kStopTrackTimerAction;
  // The modulo shifts the texts by one: action 20 takes M_Action1, and action k below 20 takes
  // M_Action(k+1). For example, 4 gives 4 % 20 + 1 = 5, so M_Action5.
  return MenuActionText(menu, action % kMacroTimerAction + 1);
}

// Sections come in a fixed order, Menu, HotKey, Settings, Errors, Other, each in its table's
// order. The visitor receives a writable reference to every text listed in the tables.
void ForEachLangText(TLang& lang, const LangTextVisitor& visit) {
  VisitSection("Menu", kMenuKeys, lang.Menu, visit);
  VisitSection("HotKey", kHotKeyKeys, lang.HotKey, visit);
  VisitSection("Settings", kSettingsKeys, lang.Settings, visit);
  VisitSection("Errors", kErrorsKeys, lang.Errors, visit);
  VisitSection("Other", kOtherKeys, lang.Other, visit);
}

TLang ReadLanguageFile(const std::string& path, uint32_t systemCodePage) {
  TLang loaded;  // starts with every built-in text, which is each read's default
  IniFile ini(path, kLanguageBackend);
  // The code page is settled once, before any text is read, and applies to every text of the file.
  const uint32_t codePage = TextCodePage(ini, systemCodePage);
  // A missing or non-numeric [mSize] gives a menu item size of 170 by 25.
  loaded.MenuWidth = ini.ReadInteger("mSize", "Width", 170);
  loaded.MenuHeight = ini.ReadInteger("mSize", "Height", 25);
  ForEachLangText(loaded, [&ini, codePage](const char* section, const char* key, std::string& text) {
    // A missing key reads as the sentinel, which no line of a file can hold.
    static const std::string kMissing("\n", 1);
    const std::string bytes = ini.ReadString(section, key, kMissing);
    // A present key whose bytes do not decode in the file's code page keeps the built-in text.
    if (bytes != kMissing) ToUtf8(codePage, bytes, text);
  });
  return loaded;
}

// The system's ANSI code page is used for files with no usable [Info] CodePage.
TLang ReadLanguageFile(const std::string& path) { return ReadLanguageFile(path, SystemAnsiCodePage()); }

std::string LanguageFileName(const std::string& path, uint32_t systemCodePage) {
  IniFile ini(path, kLanguageBackend);
  std::string name;
  // A name that fails to decode gives an empty result, and LanguageChoices then shows the file
  // name.
  if (!ToUtf8(TextCodePage(ini, systemCodePage), ini.ReadString("Info", "Name", ""), name)) return "";
  return name;
}

std::vector<LanguageChoice> LanguageChoices(const std::string& langFolder, const std::string& current,
                                            uint32_t systemCodePage) {
  std::vector<LanguageChoice> files;
  // The display name comes from each file's own [Info] Name, decoded in that file's code page.
  for (const std::string& file : FileNamesEndingWith(langFolder, ".lng")) {
    std::string name = LanguageFileName(langFolder + "\\" + file, systemCodePage);
    files.push_back({file, name.empty() ? file : name});
  }
  // Sorts by displayed name, with the file name breaking ties, so the order does not depend on the
  // folder listing. The comparison is bytewise on UTF-8, so uppercase sorts before lowercase.
  std::sort(files.begin(), files.end(), [](const LanguageChoice& a, const LanguageChoice& b) {
    return a.Name != b.Name ? a.Name < b.Name : a.File < b.File;
  });
  // The built-in language always comes first, with an empty file name.
  std::vector<LanguageChoice> choices{{"", kBuiltInLanguageName}};
  choices.insert(choices.end(), files.begin(), files.end());
  // A current language that matches no entry, such as a file not in the folder, is appended under
  // its own name so the list can still select it.
  if (LanguageChoiceIndex(choices, current) < 0) choices.push_back({current, current});
  return choices;
}

int LanguageChoiceIndex(const std::vector<LanguageChoice>& choices, const std::string& lang) {
  for (size_t i = 0; i < choices.size(); ++i)
    if (choices[i].File.size() == lang.size() && EndsWithIgnoringCase(choices[i].File, lang))
      return static_cast<int>(i);
  // -1 makes LanguageChoices append the current language.
  return -1;
}
