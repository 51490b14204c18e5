// The INI store against every backend of this build: the portable reader/writer everywhere,
// and in the Windows build also the system's profile functions.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/files.h"
#include "settings/ini_file.h"
#include "settings_test_support.h"

#ifdef _WIN32
// Declared only for the Windows build, the one where WineRewritesFile calls it.
bool RunningUnderWine();  // wine_detect_win_test.cpp
#endif

namespace {
using settings_test::TempFolder;

// Longer than the 2047 characters a read returns, to show the cut.
const std::string kLong3000(3000, 'a');
// A 102400-byte value, far past the read limit: it shows the cut, that keys after it are still
// found, and that writes keep it whole.
const std::string k100K = std::string(100 * 1024, 'z');
// The explicit length keeps every byte of the literal. The zero byte is appended as its own string
// because a plain literal would end there.
const std::string kJunk = std::string("\x01\x02\xff\xfe\x7f junk \x80\x81", 13) + std::string(1, '\0') + "tail";

class IniStore : public ::testing::TestWithParam<IniBackendKind> {
 protected:
  // Declared before path so it already exists when path's initializer asks it for the file name;
  // each test gets a fresh folder.
  TempFolder folder;
  std::string path = folder.File("store.ini");

  // Wine's profile functions rewrite the whole file on every write: they drop blank lines, turn
  // "k = v" into "k=v", end every line with CR LF, cut a line at a zero byte, and drop the
  // leading blanks of the value written. Real Windows keeps the lines it does not touch and writes
  // the value unchanged, as the portable writer does; so for the cases marked as such, only the
  // exact-bytes check is skipped for the profile functions under Wine. The reads still run.
  bool WineRewritesFile() const {
#ifdef _WIN32
    // True only for the profile backend when the Windows build runs under Wine, so the portable
    // backend is always checked byte for byte.
    return GetParam() == IniBackendKind::Profile && RunningUnderWine();
#else
    return false;
#endif
  }
};

struct ReadCase {
  const char* name;
  std::optional<std::string> file;  // none: no file at all
  const char* section;
  const char* key;
  std::string expected;  // "DEF" is the default passed in
};

// Notable rules: names match regardless of case and one matching pair of outer quotes is removed
// after trimming. An empty value is returned instead of the default, keys before the first section
// belong to none, and reads stop at 2047 characters.
const std::vector<ReadCase> kReadCases = {
    {"plain value", "[Main]\r\nLang=Rus.lng\r\n", "Main", "Lang", "Rus.lng"},
    {"names regardless of case", "[RemoteControl]\r\nTimeOut=7\r\n", "RemoteCOntrol", "TIMEOUT", "7"},
    {"double quotes stripped, inner blanks kept", "[Font]\r\nDelimiter=\" - \"\r\n", "Font", "Delimiter", " - "},
    {"single quotes stripped", "[Font]\r\nName=' a b '\r\n", "Font", "Name", " a b "},
    {"outer blanks and tabs trimmed", "[Font]\r\n  Name \t=   Comic Sans \t \r\n", "Font", "Name", "Comic Sans"},
    {"unmatched quotes kept", "[S]\r\nV=\"abc'\r\n", "S", "V", "\"abc'"},
    {"inner quotes kept", "[S]\r\nV=say \"hi\"\r\n", "S", "V", "say \"hi\""},
    {"empty value is not the default", "[S]\r\nV=\r\n", "S", "V", ""},
    {"missing key", "[S]\r\nV=1\r\n", "S", "W", "DEF"},
    {"missing section", "[S]\r\nV=1\r\n", "T", "V", "DEF"},
    {"missing file", std::nullopt, "S", "V", "DEF"},
    {"key of another section", "[A]\r\nK=1\r\n[B]\r\nX=2\r\n", "B", "K", "DEF"},
    {"first section of a name", "[A]\r\nK=1\r\n[B]\r\nK=2\r\n", "b", "k", "2"},
    {"LF line ends", "[S]\nA=1\nB=2\n", "S", "B", "2"},
    {"last line without line end", "[S]\r\nA=1\r\nB=2", "S", "B", "2"},
    {"value cut at 2047", "[S]\r\nV=" + kLong3000 + "\r\n", "S", "V", std::string(2047, 'a')},
    {"100 KB value cut at 2047", "[S]\r\nV=" + k100K + "\r\nW=1\r\n", "S", "V", std::string(2047, 'z')},
    {"key after a 100 KB value", "[S]\r\nV=" + k100K + "\r\nW=1\r\n", "S", "W", "1"},
    {"keys before any section", "K=top\r\n[S]\r\nX=1\r\n", "S", "K", "DEF"},
    {"malformed lines around a key", "[S]\r\ngarbage line\r\n=novalue\r\nK=v\r\n[T]\r\n", "S", "K", "v"},
    {"binary junk before a key", "[S]\r\n" + kJunk + "\r\nK=v\r\n", "S", "K", "v"},
};

// Files are named read<i>.ini so cases never share one. The missing-file case writes none, and any
// file that exists must come through the read unchanged.
TEST_P(IniStore, ReadsFollowTheProfileRules) {
  for (size_t i = 0; i < kReadCases.size(); ++i) {
    const ReadCase& c = kReadCases[i];
    SCOPED_TRACE(c.name);
    const std::string name = "read" + std::to_string(i) + ".ini";
    if (c.file) folder.Write(name, *c.file);
    IniFile ini(folder.File(name), GetParam());
    EXPECT_EQ(c.expected, ini.ReadString(c.section, c.key, "DEF"));
    if (c.file) {
      EXPECT_EQ(*c.file, folder.Read(name)) << "a read changed the file";
    }
  }
}

struct Entry {
  const char* section;
  const char* key;
  std::string value;  // as read back
};

struct WriteCase {
  const char* name;
  // none: no file exists before the write.
  std::optional<std::string> before;
  const char* section;     // where the value is written
  const char* key;
  std::string value;
  std::string readBack;    // the written key read again
  std::string after;       // the whole file afterwards, byte for byte
  std::vector<Entry> kept; // other keys that must read as before
  bool wineRewrites;       // a known Wine deviation: its rewrite differs from `after` (see WineRewritesFile)
};

// The expected files show the writer's rules. A new key goes after the last key of its section and
// before a blank line that ends it; a new section goes at the end of the file. Only the written
// line changes, and it ends with CR LF even in an LF file. Values are written without quotes, so "
// - " reads back as "-".
std::vector<WriteCase> WriteCases() {
  return {
    {"existing key replaced in place", "[Main]\r\nA=1\r\nB=2\r\n", "Main", "A", "9", "9",
     "[Main]\r\nA=9\r\nB=2\r\n", {{"Main", "B", "2"}}, false},
    {"existing key found regardless of case", "[main]\r\nlang=x\r\n", "Main", "Lang", "y", "y",
     "[main]\r\nlang=y\r\n", {}, false},
    {"new key at the end of its section", "[Main]\r\nA=1\r\n[Other]\r\nB=2\r\n", "Main", "C", "3", "3",
     "[Main]\r\nA=1\r\nC=3\r\n[Other]\r\nB=2\r\n", {{"Main", "A", "1"}, {"Other", "B", "2"}}, false},
    {"new key before the blank line that ends its section", "[Main]\r\nA=1\r\n\r\n[Other]\r\nB=2\r\n",
     "Main", "C", "3", "3", "[Main]\r\nA=1\r\nC=3\r\n\r\n[Other]\r\nB=2\r\n",
     {{"Main", "A", "1"}, {"Other", "B", "2"}}, true},
    {"untouched lines kept byte for byte", "; note\r\n[Main]\r\nA = 1\r\n\r\n[Other]\r\nB=2\r\n",
     "Other", "B", "3", "3", "; note\r\n[Main]\r\nA = 1\r\n\r\n[Other]\r\nB=3\r\n", {{"Main", "A", "1"}}, true},
    {"LF lines kept, the written one ends with CR LF", "[S]\nA=1\nB=2\n", "S", "A", "3", "3",
     "[S]\nA=3\r\nB=2\n", {{"S", "B", "2"}}, true},
    {"new key after a last line without line end", "[Main]\r\nA=1", "Main", "B", "2", "2",
     "[Main]\r\nA=1\r\nB=2\r\n", {{"Main", "A", "1"}}, false},
    {"new section at the end of the file", "[Main]\r\nA=1\r\n", "New", "K", "v", "v",
     "[Main]\r\nA=1\r\n[New]\r\nK=v\r\n", {{"Main", "A", "1"}}, false},
    {"missing file created", std::nullopt, "S", "K", "v", "v", "[S]\r\nK=v\r\n", {}, false},
    {"value written unquoted loses its outer blanks", "[Font]\r\nDelimiter=\" - \"\r\n",
     "Font", "Delimiter", " - ", "-", "[Font]\r\nDelimiter= - \r\n", {}, true},
    {"keys before any section kept", "top=1\r\n[S]\r\nK=1\r\n", "S", "K", "2", "2",
     "top=1\r\n[S]\r\nK=2\r\n", {}, false},
    {"malformed lines kept", "[S]\r\ngarbage line\r\n[broken\r\nK=1\r\n", "S", "K", "2", "2",
     "[S]\r\ngarbage line\r\n[broken\r\nK=2\r\n", {}, false},
    {"binary junk kept", "[S]\r\nK=1\r\n" + kJunk + "\r\n[T]\r\nX=1\r\n", "S", "K", "2", "2",
     "[S]\r\nK=2\r\n" + kJunk + "\r\n[T]\r\nX=1\r\n", {{"T", "X", "1"}}, true},
    {"100 KB value kept whole", "[S]\r\nBig=" + k100K + "\r\nK=1\r\n", "S", "K", "2", "2",
     "[S]\r\nBig=" + k100K + "\r\nK=2\r\n", {{"S", "Big", std::string(2047, 'z')}}, false},
  };
}

// The IniFile sits in its own block so it is destroyed before the file's bytes are compared. The
// written and kept keys are read on the same object right after UpdateFile.
TEST_P(IniStore, WritesTouchOnlyTheirOwnLine) {
  const std::vector<WriteCase> cases = WriteCases();
  for (size_t i = 0; i < cases.size(); ++i) {
    const WriteCase& c = cases[i];
    SCOPED_TRACE(c.name);
    const std::string name = "write" + std::to_string(i) + ".ini";
    if (c.before) folder.Write(name, *c.before);
    {
      IniFile ini(folder.File(name), GetParam());
      ini.WriteString(c.section, c.key, c.value);
      ini.UpdateFile();
      EXPECT_EQ(c.readBack, ini.ReadString(c.section, c.key, "DEF"));
      for (const Entry& e : c.kept) EXPECT_EQ(e.value, ini.ReadString(e.section, e.key, "DEF")) << e.key;
    }
    // Only the byte comparison is skipped, and only for cases flagged as a Wine deviation, on the
    // profile backend under Wine.
    if (!(c.wineRewrites && WineRewritesFile())) {
      EXPECT_EQ(c.after, folder.Read(name));
    }
  }
}

// Hex is accepted after 0x, 0X, $ or x. Quotes are stripped, after which a leading blank passes
// but a trailing one does not. Decimals must fit in int32_t, while up to eight hex digits wrap, so
// $FFFFFFFF reads as -1; anything else gives the default -99.
TEST_P(IniStore, ReadIntegerAcceptsOnlyWholeNumbers) {
  struct Case {
    const char* text;
    int32_t expected;
  };
  const Case cases[] = {
      {"0x1F", 31}, {"0X1f", 31}, {"$1F", 31}, {"x1F", 31}, {"\" 42\"", 42}, {"-5", -5}, {"+7", 7},
      {"2147483647", 2147483647}, {"-2147483648", INT32_MIN}, {"$FFFFFFFF", -1}, {"$80000000", INT32_MIN},
      {"42abc", -99}, {"", -99}, {"2147483648", -99}, {"-2147483649", -99}, {"$100000000", -99},
      {"0x", -99}, {"-", -99}, {"4 2", -99}, {"\"42 \"", -99},
  };
  // All cases go into one file as K0, K1, ..., so a single IniFile reads them all in table order.
  std::string file = "[N]\r\n";
  for (size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i)
    file += "K" + std::to_string(i) + "=" + cases[i].text + "\r\n";
  folder.Write("store.ini", file);
  IniFile ini(path, GetParam());
  for (size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i)
    EXPECT_EQ(cases[i].expected, ini.ReadInteger("N", "K" + std::to_string(i), -99)) << cases[i].text;
  EXPECT_EQ(-99, ini.ReadInteger("N", "absent", -99));
}

// Each other value is asked with both defaults, proving the default comes back rather than a
// parsed value. Matching is exact, so TRUE and false both fail.
TEST_P(IniStore, ReadBoolKnowsOnlyTrueAndFalseExactly) {
  folder.Write("store.ini", "[B]\r\nt=True\r\nf=False\r\nu=TRUE\r\nl=false\r\none=1\r\ny=yes\r\n");
  IniFile ini(path, GetParam());
  EXPECT_TRUE(ini.ReadBool("B", "t", false));
  EXPECT_FALSE(ini.ReadBool("B", "f", true));
  for (const char* key : {"u", "l", "one", "y", "absent"}) {
    EXPECT_TRUE(ini.ReadBool("B", key, true)) << key;
    EXPECT_FALSE(ini.ReadBool("B", key, false)) << key;
  }
}

// No UpdateFile here, yet the file holds all three lines once the block has ended. A new section
// is made for them and booleans are spelled True and False.
TEST_P(IniStore, TypedWritesRoundTrip) {
  {
    IniFile ini(path, GetParam());
    ini.WriteInteger("N", "neg", -12345);
    ini.WriteBool("N", "yes", true);
    ini.WriteBool("N", "no", false);
  }
  EXPECT_EQ("[N]\r\nneg=-12345\r\nyes=True\r\nno=False\r\n", folder.Read("store.ini"));
  IniFile ini(path, GetParam());
  EXPECT_EQ(-12345, ini.ReadInteger("N", "neg", 0));
  EXPECT_TRUE(ini.ReadBool("N", "yes", false));
  EXPECT_FALSE(ini.ReadBool("N", "no", true));
}

// With a folder in the file's place, reads give defaults. The write and UpdateFile neither replace
// the folder nor make the value readable from the same object.
TEST_P(IniStore, FolderInPlaceOfTheFileReadsDefaultsAndStaysAFolder) {
  folder.MakeFolder("store.ini");
  IniFile ini(path, GetParam());
  EXPECT_EQ("DEF", ini.ReadString("S", "K", "DEF"));
  ini.WriteString("S", "K", "v");
  ini.UpdateFile();
  EXPECT_EQ("DEF", ini.ReadString("S", "K", "DEF"));
  EXPECT_TRUE(IsFolder(path));
}

// Gives the parameter's name as the test name suffix; Platform gets a name though neither
// instantiation below uses it.
std::string KindName(const ::testing::TestParamInfo<IniBackendKind>& info) {
  switch (info.param) {
    case IniBackendKind::Portable: return "Portable";
    case IniBackendKind::Profile: return "Profile";
    case IniBackendKind::Platform: return "Platform";
  }
  return "Unknown";
}

#ifdef _WIN32
// The Windows build checks the portable backend against the system's profile functions; other
// builds have only the portable one.
INSTANTIATE_TEST_SUITE_P(Backends, IniStore,
                         ::testing::Values(IniBackendKind::Portable, IniBackendKind::Profile), KindName);
#else
INSTANTIATE_TEST_SUITE_P(Backends, IniStore, ::testing::Values(IniBackendKind::Portable), KindName);
#endif
}  // namespace
