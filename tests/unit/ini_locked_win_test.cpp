// An INI file held open by another program without sharing counts as missing: reads give their
// defaults, and the file's content survives the store's writes.
#include <windows.h>

#include <gtest/gtest.h>

#include "platform/files.h"
#include "settings/ini_file.h"
#include "settings_test_support.h"

namespace {
class LockedIniFile : public ::testing::TestWithParam<IniBackendKind> {};

TEST_P(LockedIniFile, ReadsDefaultsAndKeepsItsContent) {
  settings_test::TempFolder folder;
  const std::string content = "[S]\r\nK=1\r\nOther=2\r\n";
  folder.Write("locked.ini", content);
  const std::string path = folder.File("locked.ini");
  HANDLE lock = CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(INVALID_HANDLE_VALUE, lock);
  EXPECT_FALSE(IsReadableFile(path));
  EXPECT_FALSE(IsMissingFile(path));  // held, not gone: the settings store does not replace it
  {
    IniFile ini(path, GetParam());
    EXPECT_EQ("DEF", ini.ReadString("S", "K", "DEF"));
    ini.WriteString("S", "K", "2");
    ini.UpdateFile();
  }
  CloseHandle(lock);
  EXPECT_EQ(content, folder.Read("locked.ini"));
}

INSTANTIATE_TEST_SUITE_P(Backends, LockedIniFile,
                         ::testing::Values(IniBackendKind::Portable, IniBackendKind::Profile),
                         [](const ::testing::TestParamInfo<IniBackendKind>& info) {
                           return std::string(info.param == IniBackendKind::Portable ? "Portable" : "Profile");
                         });
}  // namespace
