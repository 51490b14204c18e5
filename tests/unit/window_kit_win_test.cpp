// The window class and message loop helpers that the bench programs, the substitute player and
// the Wine tests share.
#include <windows.h>

#include <gtest/gtest.h>

#include "platform/message_loop_win.h"
#include "platform/system_library_win.h"
#include "platform/window_class_win.h"

namespace {
// An application-range message that only MarkingProc handles by adding its wParam to marks, so
// posts of 1 and 2 add up to 3.
constexpr UINT kMark = WM_APP + 7;
int marks = 0;

LRESULT CALLBACK MarkingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == kMark) {
    marks += static_cast<int>(wParam);
    return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

class WindowKit : public ::testing::Test {
 protected:
  void SetUp() override {
    // marks is shared by every test, so it is reset here before any message is posted.
    marks = 0;
    WindowClassArgs marking;
    marking.name = "QuorlinWindowKitTest";
    marking.procedure = MarkingProc;
    // A fixture registers on every test: the second registration must count as done.
    ASSERT_TRUE(RegisterWindowClass(marking));
    ASSERT_TRUE(RegisterWindowClass(marking));
    window_ = CreateWindowA(marking.name, "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, GetModuleHandleA(nullptr),
                            nullptr);
    ASSERT_NE(nullptr, window_);
  }
  void TearDown() override { DestroyWindow(window_); }
  HWND window_ = nullptr;
};

TEST_F(WindowKit, RegisteredClassRunsItsProcedureAndPumpingServesEveryQueuedMessage) {
  PostMessageA(window_, kMark, 1, 0);
  PostMessageA(window_, kMark, 2, 0);
  // Both posted messages must be served within 5000 ms for the sum to reach 3.
  EXPECT_TRUE(PumpMessagesUntil([] { return marks == 3; }, 5000));
}

TEST_F(WindowKit, PumpingGivesUpWhenTheConditionNeverHolds) {
  // A condition that never holds makes the pump return false once the 50 ms have passed.
  EXPECT_FALSE(PumpMessagesUntil([] { return false; }, 50));
}

TEST_F(WindowKit, MessageLoopEndsWithTheQuitCodeAfterServingWhatCameFirst) {
  PostMessageA(window_, kMark, 4, 0);
  PostQuitMessage(17);
  EXPECT_EQ(17, RunMessageLoop());
  // The mark of 4 posted before the quit must already have been handled when the loop returns 17.
  EXPECT_EQ(4, marks);
}

TEST(SystemLibraryLookup, FindsExportsOfLoadedAndResidentLibrariesAndNullForWhatIsMissing) {
  SystemLibrary kernel = SystemLibrary::Resident("kernel32.dll");
  EXPECT_NE(nullptr, kernel.Function<void*>("GetTickCount"));
  EXPECT_EQ(nullptr, kernel.Function<void*>("QuorlinNoSuchExport"));
  // A null module handle yields null instead of a function.
  EXPECT_EQ(nullptr, ExportedFunction<void*>(nullptr, "GetTickCount"));
  SystemLibrary missing("quorlin_no_such_library.dll");
  // A library that fails to load reports itself as not loaded and yields null for any export.
  EXPECT_FALSE(missing.Loaded());
  EXPECT_EQ(nullptr, missing.Function<void*>("GetTickCount"));
}
}  // namespace
