// The Start-menu folder that Quorlin.exe makes: "Quorlin\3.2" under the user's Programs folder
// with three shortcuts, made where they are missing and never rewritten.
#include <gtest/gtest.h>
#include <windows.h>
#include <objbase.h>
#include <shlobj.h>

#include <string>

#include "quorlin_wire.h"
#include "support/quorlin_fixture.h"
#include "support/wine_support.h"

namespace {

// Yields an empty string when the shell cannot name the folder; SetUp's size check then fails the
// test instead of working in a wrong place.
std::string ProgramsFolder() {
  char path[MAX_PATH] = {};
  return SHGetSpecialFolderPathA(nullptr, path, CSIDL_PROGRAMS, FALSE) ? path : "";
}

// Shortcuts go first because RemoveDirectoryA removes only empty directories; each call's failure
// is ignored, so a folder that is already gone or only partly there is fine.
void RemoveFolder(const std::string& folder) {
  for (const char* name : {"Quorlin.lnk", "Version history.lnk", "Quorlin Help.lnk"})
    DeleteFileA((folder + "\\3.2\\" + name).c_str());
  RemoveDirectoryA((folder + "\\3.2").c_str());
  RemoveDirectoryA(folder.c_str());
}

// The -1 defaults stay when a read never reaches GetIconLocation or GetShowCmd.
struct Link {
  std::string target, folder, icon, description;
  int iconIndex = -1, show = -1;
};

// What a shortcut file holds, read through the shell's own link object.
bool ReadLink(const std::string& path, Link& link) {
  // Needs COM started on this thread, which the fixture's SetUp does with CoInitialize.
  IShellLinkA* shell = nullptr;
  if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA,
                              reinterpret_cast<void**>(&shell))))
    return false;
  IPersistFile* file = nullptr;
  bool read = false;
  // The link object loads its file through IPersistFile, which takes a wide path; the path is
  // widened char by char.
  if (SUCCEEDED(shell->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)))) {
    std::wstring wide(path.begin(), path.end());
    if (SUCCEEDED(file->Load(wide.c_str(), STGM_READ))) {
      char text[MAX_PATH] = {};
      // SLGP_RAWPATH gives the target as stored in the link, without expanding environment
      // strings, so it can be compared with the path the test expects.
      shell->GetPath(text, MAX_PATH, nullptr, SLGP_RAWPATH);
      link.target = text;
      shell->GetWorkingDirectory(text, MAX_PATH);
      link.folder = text;
      shell->GetIconLocation(text, MAX_PATH, &link.iconIndex);
      link.icon = text;
      shell->GetDescription(text, MAX_PATH);
      link.description = text;
      shell->GetShowCmd(&link.show);
      // True only once Load succeeded; the getters' own results are not checked, so a field may
      // stay as the zeroed buffer left it.
      read = true;
    }
    file->Release();
  }
  shell->Release();
  return read;
}

// A missing file leaves the zero-filled data, so its time reads as zero.
FILETIME Written(const std::string& path) {
  WIN32_FILE_ATTRIBUTE_DATA data{};
  GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data);
  return data.ftLastWriteTime;
}

class ShortcutsTest : public wt::QuorlinFixture {
 protected:
  void SetUp() override {
    wt::QuorlinFixture::SetUp();
    ASSERT_TRUE(SUCCEEDED(CoInitialize(nullptr)));
    programs = ProgramsFolder();
    // More than three characters rules out the empty result of ProgramsFolder.
    ASSERT_GT(programs.size(), 3u);
    // Each test starts with no Quorlin folder, so whatever is found afterwards was made by the
    // program's run.
    RemoveFolder(programs + "\\Quorlin");
    ASSERT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA((programs + "\\Quorlin").c_str()));
  }
  void TearDown() override {
    CoUninitialize();
    wt::QuorlinFixture::TearDown();
  }

  std::string Shortcut(const char* name) const { return programs + "\\Quorlin\\3.2\\" + name; }
  bool AllThree() const {
    for (const char* name : {"Quorlin.lnk", "Version history.lnk", "Quorlin Help.lnk"})
      if (GetFileAttributesA(Shortcut(name).c_str()) == INVALID_FILE_ATTRIBUTES) return false;
    return true;
  }
  // The program is started and closed again: the shortcuts are its last start-up step.
  void RunOnce() {
    wt::Process run;
    ASSERT_TRUE(run.Start(folder.Path() + "Quorlin.exe", "", folder.Path()));
    HWND main = wt::WaitForWindow(QUORLIN_WINDOW_CLASS, QUORLIN_WINDOW_TITLE, wt::kProgramWait);
    ASSERT_NE(nullptr, main);
    ASSERT_TRUE(wt::WaitFor([&] { return AllThree(); }, wt::kProgramWait));
    PostMessageA(main, WM_CLOSE, 0, 0);
    ASSERT_TRUE(run.WaitExit(wt::kProgramWait));
  }

  std::string programs;
};

TEST_F(ShortcutsTest, AFirstStartMakesTheFolderAndThreeShortcutsWithTheirTargets) {
  RunOnce();
  const std::string program = folder.Path() + "Quorlin.exe";
  struct {
    const char* name;
    std::string target;
    // Only the program's own shortcut is expected to carry a description; the other two must have
    // none.
    bool described;
  } cases[] = {
      {"Quorlin.lnk", program, true},
      {"Version history.lnk", folder.Path() + "History.txt", false},
      {"Quorlin Help.lnk", folder.Path() + "Quorlin 3.2.chm", false},
  };
  for (const auto& c : cases) {
    Link link;
    ASSERT_TRUE(ReadLink(Shortcut(c.name), link)) << c.name;
    EXPECT_EQ(0, lstrcmpiA(c.target.c_str(), link.target.c_str())) << c.name << ": " << link.target;
    EXPECT_EQ(0, lstrcmpiA(folder.Path().c_str(), link.folder.c_str())) << c.name << ": " << link.folder;
    // Each shortcut takes its icon from its own target file, at index 0.
    EXPECT_EQ(0, lstrcmpiA(c.target.c_str(), link.icon.c_str())) << c.name << ": " << link.icon;
    EXPECT_EQ(0, link.iconIndex) << c.name;
    EXPECT_EQ(c.described, !link.description.empty()) << c.name << ": " << link.description;
  }
}

TEST_F(ShortcutsTest, ADeletedShortcutIsMadeAgainWhileTheOthersKeepTheirDates) {
  RunOnce();
  const FILETIME program = Written(Shortcut("Quorlin.lnk")), help = Written(Shortcut("Quorlin Help.lnk"));
  ASSERT_TRUE(DeleteFileA(Shortcut("Version history.lnk").c_str()));
  // Over a second between the runs, so a rewritten shortcut would get a later write time than the
  // one kept before.
  Sleep(1100);
  RunOnce();
  const FILETIME programNow = Written(Shortcut("Quorlin.lnk")), helpNow = Written(Shortcut("Quorlin Help.lnk"));
  // CompareFileTime returns 0 for equal times: the untouched shortcuts were not written again.
  EXPECT_EQ(0, CompareFileTime(&program, &programNow));
  EXPECT_EQ(0, CompareFileTime(&help, &helpNow));
  Link link;
  ASSERT_TRUE(ReadLink(Shortcut("Version history.lnk"), link));
  EXPECT_EQ(0, lstrcmpiA((folder.Path() + "History.txt").c_str(), link.target.c_str())) << link.target;
}

}  // namespace
