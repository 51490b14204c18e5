/*
 * Checks that SetDesktop installs a Desktop which TheDesktop then returns, and that passing
 * nullptr puts a different desktop back. CountingDesktop overrides every method with a stub and
 * counts message boxes, returning the running count so the call through TheDesktop can be seen to
 * land in it.
 */
#include <gtest/gtest.h>

#include "platform/desktop.h"

namespace {
class CountingDesktop : public Desktop {
 public:
  int boxes = 0;
  // Returns the new count, so the first box returns 1.
  int ShowMessageBox(const std::string&, const std::string&, unsigned) override { return ++boxes; }
  void DisplayHotInfo(const std::string&, int) override {}
  void SetTrayStatus(TrayStatus) override {}
  int StartProgram(const std::string&, const std::string&) override { return 0; }
  void Sleep(unsigned) override {}
  uint32_t TickCount() override { return 0; }
  LocalTime Now() override { return {}; }
};
}  // namespace

TEST(Desktop, InstalledDesktopReplacesThePlatformOneUntilRemoved) {
  CountingDesktop counting;
  SetDesktop(&counting);
  EXPECT_EQ(1, TheDesktop().ShowMessageBox("t", "c", mb::kOk));
  SetDesktop(nullptr);
  // After removal, only the earlier count of 1 shows the installed desktop was used.
  EXPECT_NE(&counting, &TheDesktop());
  EXPECT_EQ(1, counting.boxes);
}
