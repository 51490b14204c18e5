// The hook loader: writing the library into the temporary folder, loading it, unloading it.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "built_hook.h"
#include "core/hook_loader_win.h"
#include "platform/desktop.h"
#include "recording_desktop.h"
#include "settings/language_texts.h"
#include "support/wine_support.h"

namespace {

// Opens a file the way a process holding it does: readable by others, not deletable.
HANDLE Lock(const std::string& path) {
  // With only FILE_SHARE_READ granted, any later open that asks for write or delete access fails
  // while this handle stays open, so the file cannot be replaced or removed until CloseHandle.
  return CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
}

// GetModuleHandleA with a full path finds the module only while this process has it loaded.
bool IsLoaded(const std::string& path) { return GetModuleHandleA(path.c_str()) != nullptr; }

class HookLoaderTest : public ::testing::Test {
 protected:
  // Runs after every test, including those that already unloaded, so the loader also gets a second
  // call on a cleared record.
  void TearDown() override { UnloadHookLibrary(hook); }
  bool Load(const std::string& bytes) { return LoadHookLibrary(temp.Path(), bytes.data(), bytes.size(), hook); }

  std::string library = BuiltHookLibrary();
  wt::TempFolder temp;
  THookLibrary hook;
};

TEST_F(HookLoaderTest, WritesLoadsResolvesAndDeletesOnUnload) {
  ASSERT_GT(library.size(), 1024u);
  ASSERT_TRUE(Load(library));
  EXPECT_EQ(hook.HookFilePath, temp.Path() + "QLHook.dll");
  EXPECT_EQ(temp.ReadFile("QLHook.dll"), library);
  EXPECT_TRUE(IsLoaded(hook.HookFilePath));
  EXPECT_NE(hook.SetHookProc, nullptr);
  EXPECT_NE(hook.RemoveHookProc, nullptr);

  // Kept before unloading so the check below asks about the same path whatever the unload leaves
  // in the record.
  std::string path = hook.HookFilePath;
  UnloadHookLibrary(hook);
  EXPECT_FALSE(temp.Exists("QLHook.dll"));
  EXPECT_FALSE(IsLoaded(path));
  EXPECT_EQ(hook.HookLibrary, nullptr);
}

TEST_F(HookLoaderTest, ReplacesAFileLeftByAnEarlierRun) {
  ASSERT_TRUE(temp.WriteFile("QLHook.dll", "left over"));
  ASSERT_TRUE(Load(library));
  EXPECT_EQ(hook.HookFilePath, temp.Path() + "QLHook.dll");
  EXPECT_EQ(temp.ReadFile("QLHook.dll"), library);
}

TEST_F(HookLoaderTest, TakesTheFirstFreeNumberWhenLeftFilesCannotBeDeleted) {
  ASSERT_TRUE(temp.WriteFile("QLHook.dll", "held"));
  ASSERT_TRUE(temp.WriteFile("QLHook1.dll", "held"));
  HANDLE first = Lock(temp.Path() + "QLHook.dll");
  HANDLE second = Lock(temp.Path() + "QLHook1.dll");
  ASSERT_NE(first, INVALID_HANDLE_VALUE);
  ASSERT_NE(second, INVALID_HANDLE_VALUE);

  // With QLHook.dll and QLHook1.dll locked the loader cannot take either name, so it writes under
  // the next number, QLHook2.dll.
  ASSERT_TRUE(Load(library));
  EXPECT_EQ(hook.HookFilePath, temp.Path() + "QLHook2.dll");
  EXPECT_EQ(temp.ReadFile("QLHook2.dll"), library);

  UnloadHookLibrary(hook);
  EXPECT_FALSE(temp.Exists("QLHook2.dll"));
  // Unloading deletes only the file it wrote; the locked leftovers keep their contents.
  EXPECT_EQ(temp.ReadFile("QLHook.dll"), "held");
  EXPECT_EQ(temp.ReadFile("QLHook1.dll"), "held");
  CloseHandle(first);
  CloseHandle(second);
}

TEST_F(HookLoaderTest, FailuresLeaveNothingLoadedOrWritten) {
  std::string corrupt = library;
  // Changes every seventh byte (0, 7, 14, ...) while keeping the size, so the data has the length
  // of a library but not its contents.
  for (size_t i = 0; i < corrupt.size(); i += 7) corrupt[i] = static_cast<char>(corrupt[i] ^ 0x5A);
  struct Case {
    const char* what;
    std::string folder;
    const void* bytes;
    size_t size;
  } cases[] = {
      {"corrupt library", temp.Path(), corrupt.data(), corrupt.size()},
      {"not a library at all", temp.Path(), "MZ", 2},
      {"no bytes", temp.Path(), library.data(), 0},
      {"no data", temp.Path(), nullptr, library.size()},
      {"folder that cannot be written", temp.Path() + "missing\\", library.data(), library.size()},
  };
  // After each failure the record must hold no library or procedures, and no file may be left in
  // the folder or loaded.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_FALSE(LoadHookLibrary(c.folder, c.bytes, c.size, hook));
    EXPECT_EQ(hook.HookLibrary, nullptr);
    EXPECT_EQ(hook.SetHookProc, nullptr);
    EXPECT_EQ(hook.RemoveHookProc, nullptr);
    EXPECT_FALSE(temp.Exists("QLHook.dll"));
    EXPECT_FALSE(IsLoaded(temp.Path() + "QLHook.dll"));
  }
}

TEST_F(HookLoaderTest, WritesTheLibraryThisProgramCarriesAsResource) {
  // The overload without bytes takes the library this program carries, which must equal the built
  // one.
  ASSERT_TRUE(LoadHookLibrary(temp.Path(), hook));
  EXPECT_EQ(hook.HookFilePath, temp.Path() + "QLHook.dll");
  EXPECT_EQ(temp.ReadFile("QLHook.dll"), library);
  EXPECT_NE(hook.SetHookProc, nullptr);
}

TEST(HookLoaderTempFolder, EndsWithABackslash) {
  std::string folder = TempFolderPath();
  ASSERT_FALSE(folder.empty());
  // Folders here are joined to file names by plain concatenation, so the trailing backslash is
  // needed.
  EXPECT_EQ(folder.back(), '\\');
  EXPECT_NE(GetFileAttributesA(folder.c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST(HookLoadFailure, ShowsTheLanguageTextsAsAWarning) {
  RecordingDesktop desktop;
  TLang lang;
  // The first box uses a default TLang and the second the two texts set below, so both the
  // built-in and the replaced texts are checked.
  ShowHookLoadFailure(desktop, lang);
  lang.Errors.CanotLoadLibrary = "Bibliothek fehlt";
  lang.Other.Error = "Fehler";
  ShowHookLoadFailure(desktop, lang);

  ASSERT_EQ(desktop.boxes.size(), 2u);
  EXPECT_EQ(desktop.boxes[0].text, "Cannot load library");
  EXPECT_EQ(desktop.boxes[0].caption, "Error !!!");
  EXPECT_EQ(desktop.boxes[0].flags, 0x30u);
  EXPECT_EQ(desktop.boxes[1].text, "Bibliothek fehlt");
  EXPECT_EQ(desktop.boxes[1].caption, "Fehler");
}

}  // namespace
