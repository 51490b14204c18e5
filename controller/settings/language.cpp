// The language texts: their loading, and the table of every text's section and key.
#include "settings/language.h"

#include "settings/ini_file.h"

namespace {
template <typename Record>
struct TextKey {
  const char* key;
  std::string Record::*field;
};

// Each text field is named after its key.
#define QL_KEY(Record, name) TextKey<Record>{#name, &Record::name}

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
    QL_KEY(TLangSettings, LPanel),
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
};

#undef QL_KEY

template <typename Record, size_t N>
void VisitSection(const char* section, const TextKey<Record> (&keys)[N], Record& record, const LangTextVisitor& visit) {
  for (const TextKey<Record>& k : keys) visit(section, k.key, record.*k.field);
}
}  // namespace

void ForEachLangText(TLang& lang, const LangTextVisitor& visit) {
  VisitSection("Menu", kMenuKeys, lang.Menu, visit);
  VisitSection("HotKey", kHotKeyKeys, lang.HotKey, visit);
  VisitSection("Settings", kSettingsKeys, lang.Settings, visit);
  VisitSection("Errors", kErrorsKeys, lang.Errors, visit);
  VisitSection("Other", kOtherKeys, lang.Other, visit);
}

TLang ReadLanguageFile(const std::string& path) {
  TLang loaded;  // starts with every built-in text, which is each read's default
  IniFile ini(path);
  loaded.MenuWidth = ini.ReadInteger("mSize", "Width", 170);
  loaded.MenuHeight = ini.ReadInteger("mSize", "Height", 25);
  ForEachLangText(loaded, [&ini](const char* section, const char* key, std::string& text) {
    text = ini.ReadString(section, key, text);
  });
  return loaded;
}
