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

struct Text {
  std::string where;  // "Section/Key"
  std::string value;
};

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
  ASSERT_EQ(std::size(kBuiltInTexts), loaded.size());
  for (size_t i = 0; i < loaded.size(); ++i) {
    EXPECT_EQ(kBuiltInTexts[i].where, loaded[i].where);
    EXPECT_EQ(kBuiltInTexts[i].text, loaded[i].value) << loaded[i].where;
  }
}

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
  void Load(const std::string& name) { settings.LoadLanguage(folder.Path() + "Lang\\" + name); }
  void LoadWith(const std::string& content) {
    folder.Write("Lang/test.lng", content);
    Load("test.lng");
  }
};

TEST_F(LanguageFile, TheRecordStartsWithTheBuiltInTextsUnderTheirSectionsAndKeys) {
  ExpectBuiltInTexts(TLang());
  const std::vector<Text> texts = TextsOf(TLang());
  EXPECT_EQ(32u + 34u + 34u + 14u + 12u, texts.size());
  EXPECT_EQ("Menu/M_Close", texts.front().where);
  EXPECT_EQ("Other/IncorrectAction", texts.back().where);
}

TEST_F(LanguageFile, EmptyLangOrMissingFileGivesTheBuiltInTexts) {
  for (const char* name : {"", "absent.lng"}) {
    ChangeLang(settings, [](TLang& l) {
      l.MenuWidth = 1;
      l.Menu.M_Close = "stale";
    });
    Load(name);
    LangSnapshot lang = settings.Lang();
    EXPECT_EQ(170, lang->MenuWidth) << name;
    EXPECT_EQ(25, lang->MenuHeight) << name;
    ExpectBuiltInTexts(*lang);
  }
  EXPECT_FALSE(folder.Exists("Quorlin.ini"));  // a language file is never generated
}

TEST_F(LanguageFile, OnlyAWidthWidensTheMenuAndKeepsTheTexts) {
  LoadWith("[mSize]\r\nWidth=220\r\n");
  LangSnapshot lang = settings.Lang();
  EXPECT_EQ(220, lang->MenuWidth);
  EXPECT_EQ(25, lang->MenuHeight);
  ExpectBuiltInTexts(*lang);
}

TEST_F(LanguageFile, NamesInAnyCaseAndEmptyValuesAreTaken) {
  LoadWith("[MSIZE]\r\nheight=30\r\nWidth=wide\r\n[menu]\r\nm_close=Zu\r\nM_About=\r\n");
  LangSnapshot lang = settings.Lang();
  EXPECT_EQ(30, lang->MenuHeight);
  EXPECT_EQ(170, lang->MenuWidth);  // not a number
  EXPECT_EQ("Zu", lang->Menu.M_Close);
  EXPECT_EQ("", lang->Menu.M_About);  // present but empty: not the default
  EXPECT_EQ("HotKeys", lang->Menu.M_HotKeys);
}

TEST_F(LanguageFile, ErrorCaptionComesFromOtherNotFromErrors) {
  LoadWith("[Errors]\r\nError=Wrong\r\n");
  EXPECT_EQ("Error !!!", settings.Lang()->Other.Error);
  LoadWith("[Errors]\r\nError=Wrong\r\n[Other]\r\nError=Right\r\n");
  EXPECT_EQ("Right", settings.Lang()->Other.Error);
}

TEST_F(LanguageFile, LoadingTheSettingsLoadsTheLanguageNamedInThem) {
  folder.Write("Lang/Mine.lng", "[HotKey]\r\nHotKey22=Macro!\r\n");
  folder.Write("Quorlin.ini", "[Main]\r\nLang=Mine.lng\r\n");
  settings.Load();
  EXPECT_EQ("Macro!", settings.Lang()->HotKey.HotKey22);
}

TEST(LanguageFiles, EnglishFileHoldsExactlyTheBuiltInTexts) {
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
  for (size_t i = 0; i < english.size(); ++i) {
    EXPECT_NE(english[i].value, russian[i].value) << english[i].where << " is not translated";
    EXPECT_FALSE(russian[i].value.empty()) << english[i].where;
  }
  // Code page 1251: "Выход" as single bytes.
  EXPECT_EQ(std::string("\xC2\xFB\xF5\xEE\xE4"), lang->Menu.M_Close);
}
}  // namespace
