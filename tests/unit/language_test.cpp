// The language texts: loading a language file over the built-in texts.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "language_defaults.h"
#include "settings/language.h"
#include "settings_test_support.h"

namespace {
using settings_test::ChangeLang;
using settings_test::ProgramFolderTest;

// Text holds one text as ForEachLangText reports it: its place as "Section/Key" and its value, so
// two languages can be compared in the order their texts are visited.
struct Text {
  std::string where;  // "Section/Key"
  std::string value;
};

// The value is copied into each Text when it is visited, so later changes to `lang` do not show in
// the returned list.
std::vector<Text> TextsOf(TLang lang) {
  std::vector<Text> texts;
  ForEachLangText(lang, [&texts](const char* section, const char* key, std::string& value) {
    texts.push_back({std::string(section) + "/" + key, value});
  });
  return texts;
}

// Every text of `lang` equals the built-in one, key by key.
void ExpectBuiltInTexts(const TLang& lang) {
  const std::vector<Text> loaded = TextsOf(lang);
  // The counts are checked first because the loop below indexes kBuiltInTexts by positions in
  // `loaded`; ASSERT_EQ returns from the function on a mismatch.
  ASSERT_EQ(std::size(kBuiltInTexts), loaded.size());
  for (size_t i = 0; i < loaded.size(); ++i) {
    // Checking the place at each index also checks that the texts are visited in the same order as
    // kBuiltInTexts lists them.
    EXPECT_EQ(kBuiltInTexts[i].where, loaded[i].where);
    EXPECT_EQ(kBuiltInTexts[i].text, loaded[i].value) << loaded[i].where;
  }
}

// The fixture loads language files from the Lang subfolder of the test program folder, giving
// LoadLanguage a full path with a backslash separator.
class LanguageFile : public ProgramFolderTest {
 protected:
  LanguageFile() {
    folder.MakeFolder("Lang");
    // Start from texts that are not the defaults, so each load has to overwrite them.
    ChangeLang(settings, [](TLang& l) {
      l.MenuWidth = 1;
      l.Menu.M_Close = "stale";
      l.Other.Error = "stale";
    });
  }
  // An empty name gives the path of the Lang folder itself, which the next test expects to give
  // the built-in texts.
  void Load(const std::string& name) { settings.LoadLanguage(folder.Path() + "Lang\\" + name); }
  // Every call overwrites test.lng, so each load sees only the content it is given.
  void LoadWith(const std::string& content) {
    folder.Write("Lang/test.lng", content);
    Load("test.lng");
  }
};

TEST_F(LanguageFile, TheRecordStartsWithTheBuiltInTextsUnderTheirSectionsAndKeys) {
  ExpectBuiltInTexts(TLang());
  const std::vector<Text> texts = TextsOf(TLang());
  // The five counts add up to 134 texts, visited from Menu/M_Close to Other/PlayerWhere.
  EXPECT_EQ(32u + 34u + 38u + 14u + 16u, texts.size());
  EXPECT_EQ("Menu/M_Close", texts.front().where);
  EXPECT_EQ("Other/PlayerWhere", texts.back().where);
}

TEST_F(LanguageFile, EmptyLangOrMissingFileGivesTheBuiltInTexts) {
  // Each pass sets the stale values again first, so the second name cannot pass just because the
  // first pass already restored the defaults.
  for (const char* name : {"", "absent.lng"}) {
    ChangeLang(settings, [](TLang& l) {
      l.MenuWidth = 1;
      l.Menu.M_Close = "stale";
    });
    Load(name);
    LangSnapshot lang = settings.Lang();
    // 170 by 25 is the built-in menu size, the same one the English file is expected to give.
    EXPECT_EQ(170, lang->MenuWidth) << name;
    EXPECT_EQ(25, lang->MenuHeight) << name;
    ExpectBuiltInTexts(*lang);
  }
  EXPECT_FALSE(folder.Exists("Quorlin.ini"));  // a language file is never generated
}

TEST_F(LanguageFile, OnlyAWidthWidensTheMenuAndKeepsTheTexts) {
  // The file only sets the width: Height stays 25, and every stale text is overwritten with its
  // built-in text.
  LoadWith("[mSize]\r\nWidth=220\r\n");
  LangSnapshot lang = settings.Lang();
  EXPECT_EQ(220, lang->MenuWidth);
  EXPECT_EQ(25, lang->MenuHeight);
  ExpectBuiltInTexts(*lang);
}

TEST_F(LanguageFile, NamesInAnyCaseAndEmptyValuesAreTaken) {
  // Section and key names match in any case; "Width=wide" is not a number, so the width stays 170,
  // while the empty M_About is stored as empty.
  LoadWith("[MSIZE]\r\nheight=30\r\nWidth=wide\r\n[menu]\r\nm_close=Zu\r\nM_About=\r\n");
  LangSnapshot lang = settings.Lang();
  EXPECT_EQ(30, lang->MenuHeight);
  EXPECT_EQ(170, lang->MenuWidth);  // not a number
  EXPECT_EQ("Zu", lang->Menu.M_Close);
  EXPECT_EQ("", lang->Menu.M_About);  // present but empty: not the default
  // M_HotKeys is missing from the file, so it keeps its built-in text.
  EXPECT_EQ("HotKeys", lang->Menu.M_HotKeys);
}

TEST_F(LanguageFile, ErrorCaptionComesFromOtherNotFromErrors) {
  // An Error key under [Errors] leaves Other.Error at its built-in text; the second load shows
  // that only [Other] sets it.
  LoadWith("[Errors]\r\nError=Wrong\r\n");
  EXPECT_EQ("Error !!!", settings.Lang()->Other.Error);
  LoadWith("[Errors]\r\nError=Wrong\r\n[Other]\r\nError=Right\r\n");
  EXPECT_EQ("Right", settings.Lang()->Other.Error);
}

TEST_F(LanguageFile, LoadingTheSettingsLoadsTheLanguageNamedInThem) {
  folder.Write("Lang/Mine.lng", "[HotKey]\r\nHotKey22=Macro!\r\n");
  folder.Write("Quorlin.ini", "[Main]\r\nLang=Mine.lng\r\n");
  // Load reads Lang from [Main] in Quorlin.ini and loads the file it names from the Lang folder.
  settings.Load();
  EXPECT_EQ("Macro!", settings.Lang()->HotKey.HotKey22);
}

TEST(LanguageFiles, EnglishFileHoldsExactlyTheBuiltInTexts) {
  // ReadLanguageFile returns a TLang by value; putting it in a LangSnapshot lets the same checks
  // run as on settings.Lang().
  const LangSnapshot lang = std::make_shared<TLang>(ReadLanguageFile(settings_test::RepoLangFolder() + "English.lng"));
  EXPECT_EQ(170, lang->MenuWidth);
  EXPECT_EQ(25, lang->MenuHeight);
  ExpectBuiltInTexts(*lang);
}

TEST(LanguageFiles, RussianFileTranslatesEveryText) {
  const LangSnapshot lang = std::make_shared<TLang>(ReadLanguageFile(settings_test::RepoLangFolder() + "RusLang.lng"));
  EXPECT_EQ(230, lang->MenuWidth);  // longer words, wider menu
  EXPECT_EQ(25, lang->MenuHeight);
  const std::vector<Text> russian = TextsOf(*lang);
  const std::vector<Text> english = TextsOf(TLang());
  ASSERT_EQ(english.size(), russian.size());
  // Texts are paired by index, which relies on both languages being visited in the same order.
  for (size_t i = 0; i < english.size(); ++i) {
    EXPECT_NE(english[i].value, russian[i].value) << english[i].where << " is not translated";
    EXPECT_FALSE(russian[i].value.empty()) << english[i].where;
  }
  // Read in the code page the file names (1251), whatever the system's: "Выход" in UTF-8.
  EXPECT_EQ(u8"Выход", lang->Menu.M_Close);
}

// What one text reads as, from a file in some code page on a system with another.
struct CodePageCase {
  const char* what;
  // The code page to fall back on when the file names none, or names one that cannot be used.
  uint32_t systemCodePage;
  std::string file;
  std::string close;  // M_Close read, UTF-8
  std::string about;  // M_About read, UTF-8
};

TEST(LanguageCodePages, TextsAreConvertedFromTheCodePageTheFileNamesElseTheSystems) {
  const std::string vyhod = "\xC2\xFB\xF5\xEE\xE4";  // "Выход" in code page 1251
  // Worked through: "no key on a Western system" reads the 1251 bytes as 1252 and gets "Âûõîä"; a
  // CodePage that is not a number, is unknown or is negative falls back to the system's 1252, so
  // "Caf\xE9" becomes "Café".
  const CodePageCase cases[] = {
      {"1251 file on a 1252 system", 1252, "[Info]\r\nCodePage=1251\r\n[Menu]\r\nM_Close=" + vyhod + "\r\n",
       u8"Выход", "About"},
      {"1252 file on a 1251 system", 1251, "[Info]\r\nCodePage=1252\r\n[Menu]\r\nM_Close=Caf\xE9\r\n",
       u8"Café", "About"},
      {"no key: the system's code page", 1251, "[Menu]\r\nM_Close=" + vyhod + "\r\n", u8"Выход", "About"},
      {"no key on a Western system", 1252, "[Menu]\r\nM_Close=" + vyhod + "\r\n", u8"Âûõîä", "About"},
      {"a key that is no number", 1252, "[Info]\r\nCodePage=cyrillic\r\n[Menu]\r\nM_Close=Caf\xE9\r\n",
       u8"Café", "About"},
      {"a code page the system does not know", 1252,
       "[Info]\r\nCodePage=99999\r\n[Menu]\r\nM_Close=Caf\xE9\r\n", u8"Café", "About"},
      {"a negative code page", 1252, "[Info]\r\nCodePage=-1251\r\n[Menu]\r\nM_Close=Caf\xE9\r\n", u8"Café",
       "About"},
      {"a UTF-8 file", 1252, "[Info]\r\nCodePage=65001\r\n[Menu]\r\nM_Close=\xD0\x92\xD1\x8B\r\nM_About=A\r\n",
       u8"Вы", "A"},
      {"a line not valid in its code page keeps the built-in text", 1252,
       "[Info]\r\nCodePage=65001\r\n[Menu]\r\nM_Close=\xC3\x28\r\nM_About=\xC3\xA9\r\n", "Close", u8"é"},
  };
  // Each case gets its own temporary folder, so no case reads a file that another case wrote.
  for (const CodePageCase& c : cases) {
    settings_test::TempFolder folder;
    folder.Write("test.lng", c.file);
    // The system code page is passed in, so the result does not depend on the machine running the
    // test.
    const TLang lang = ReadLanguageFile(folder.File("test.lng"), c.systemCodePage);
    EXPECT_EQ(c.close, lang.Menu.M_Close) << c.what;
    EXPECT_EQ(c.about, lang.Menu.M_About) << c.what;
    // M_HotKeys appears in no file, so it must keep its built-in text in every case.
    EXPECT_EQ("HotKeys", lang.Menu.M_HotKeys) << c.what;
  }
}

TEST(LanguageChoices, BuiltInEnglishThenEachLanguageFileByTheNameItGivesItself) {
  settings_test::TempFolder folder;
  folder.Write("RusLang.lng", "[Info]\r\nName=\xD0\xF3\xF1\xF1\xEA\xE8\xE9\r\nCodePage=1251\r\n");
  folder.Write("Plain.LNG", "[Menu]\r\nM_Close=Zu\r\n");
  folder.Write("readme.txt", "[Info]\r\nName=Not a language\r\n");
  folder.MakeFolder("Folder.lng");
  // The folder path is passed without its trailing separator.
  const std::string lang = folder.Path().substr(0, folder.Path().size() - 1);

  // Only files ending in .lng, in any case, count: readme.txt and the folder named Folder.lng are
  // left out, and the built-in English choice comes first with an empty File.
  const std::vector<LanguageChoice> choices = LanguageChoices(lang, "", 1252);
  ASSERT_EQ(3u, choices.size());
  EXPECT_EQ("", choices[0].File);
  EXPECT_EQ("English (built-in)", choices[0].Name);
  EXPECT_EQ("Plain.LNG", choices[1].File);
  EXPECT_EQ("Plain.LNG", choices[1].Name);  // no name of its own
  EXPECT_EQ("RusLang.lng", choices[2].File);
  // The name is converted using the CodePage the file gives, 1251, even though the system code
  // page passed in is 1252.
  EXPECT_EQ(u8"Русский", choices[2].Name);

  // Matching ignores case; "" finds the built-in choice and an unknown file gives -1.
  EXPECT_EQ(2, LanguageChoiceIndex(choices, "ruslang.LNG"));
  EXPECT_EQ(0, LanguageChoiceIndex(choices, ""));
  EXPECT_EQ(-1, LanguageChoiceIndex(choices, "Gone.lng"));

  // A setting naming a file that is not there stays a choice, so that OK keeps it.
  const std::vector<LanguageChoice> kept = LanguageChoices(lang, "Gone.lng", 1252);
  // The missing file is added last, as a fourth choice.
  ASSERT_EQ(4u, kept.size());
  EXPECT_EQ("Gone.lng", kept[3].File);
  EXPECT_EQ(3, LanguageChoiceIndex(kept, "Gone.lng"));

  // A folder that does not exist leaves only the built-in choice.
  EXPECT_EQ(1u, LanguageChoices(folder.Path() + "missing", "", 1252).size());
}
}  // namespace
