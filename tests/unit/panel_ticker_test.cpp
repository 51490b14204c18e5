// The hot button panel's logic: buttons, the release rule, the wheel and the ticker line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/panel_ticker.h"

namespace {

using panel::Button;

// Each button's hit area is 22 pixels wide and follows the last with no gap: Previous covers 1–22
// and Next 89–110. x = 0 lies under Previous's image, which starts at 0, yet hits nothing.
TEST(PanelButtons, HitAreasImagesAndTheReleaseRule) {
  const struct {
    int x;
    Button button;
  } hits[] = {{0, Button::None},   {1, Button::Previous}, {22, Button::Previous}, {23, Button::Play},
              {44, Button::Play},  {45, Button::Pause},   {66, Button::Pause},    {67, Button::Stop},
              {88, Button::Stop},  {89, Button::Next},    {110, Button::Next},    {111, Button::None},
              {112, Button::None}, {-1, Button::None}};
  for (const auto& h : hits) EXPECT_EQ(h.button, panel::ButtonAt(h.x)) << h.x;
  EXPECT_EQ((std::vector<int>{0, 23, 45, 67, 89}),
            (std::vector<int>{panel::ImageX(Button::Previous), panel::ImageX(Button::Play),
                              panel::ImageX(Button::Pause), panel::ImageX(Button::Stop),
                              panel::ImageX(Button::Next)}));

  // A button counts only if the release falls in the same button that was pressed: 95 lies in Next
  // (89–110), while 80 lies in Stop.
  EXPECT_EQ(Button::Next, panel::ReleasedButton(Button::Next, 95));
  EXPECT_EQ(Button::None, panel::ReleasedButton(Button::Next, 80));  // released over "stop"
  EXPECT_EQ(Button::None, panel::ReleasedButton(Button::None, 0));
  // A press that hit no button never turns into one, even if the release at 50 is over Pause.
  EXPECT_EQ(Button::None, panel::ReleasedButton(Button::None, 50));  // pressed beside the buttons
}

TEST(PanelButtons, TheWheelTurnedAwayFromTheUserRaisesTheVolume) {
  // The cases fit the sign of the upper 16 bits deciding the direction: 0x7FFF is positive
  // whatever the low word holds, and 0x8000 is negative.
  EXPECT_TRUE(panel::WheelTurnsUp(0x00780000));   // +120
  EXPECT_FALSE(panel::WheelTurnsUp(0xFF880000));  // -120
  EXPECT_TRUE(panel::WheelTurnsUp(0x7FFF0008));
  EXPECT_FALSE(panel::WheelTurnsUp(0x80000000));
}

TEST(PanelTicker, TheTrackLineHasThePositionTitleAndLength) {
  // The position is zero-based and shown plus one, the title is the text before "\r\n", and the
  // length is the text after " - ". With no second line the brackets stay empty, and empty info
  // gives an empty line.
  EXPECT_EQ("7. Some Song [03:45]", panel::TrackLine(6, "Some Song\r\n00:10 - 03:45"));
  EXPECT_EQ("1. Radio [--:--]", panel::TrackLine(0, "Radio\r\n01:00 - --:--"));
  EXPECT_EQ("", panel::TrackLine(3, ""));
  EXPECT_EQ("2. Odd []", panel::TrackLine(1, "Odd"));
}

// Every view the ticker shows, from the start until it shows the first one again.
std::vector<std::string> OneRound(panel::TPanelTicker& ticker) {
  // Collects views until Step returns false or the first view comes round again; the cap of 100
  // ends a ticker that never repeats.
  std::vector<std::string> views;
  std::string shown;
  while (ticker.Step(shown)) {
    if (!views.empty() && shown == views.front()) break;
    views.push_back(shown);
    if (views.size() > 100) break;
  }
  return views;
}

TEST(PanelTicker, ALineOf14StandsStillAndOneOf15ScrollsThrough20PositionsWithoutAJump) {
  panel::TPanelTicker ticker;
  ticker.SetLine("1. Abc [00:42]");  // 14 characters
  EXPECT_EQ("1. Abc [00:42]", ticker.Text());
  EXPECT_EQ(std::vector<std::string>{"1. Abc [00:42]"}, OneRound(ticker));

  // A 15-character line is scrolled over itself, " *** " and its first 14 characters, 34 in all.
  // That gives 20 start positions of 14 characters each, and the 21st equals the first, so the
  // wrap shows no jump.
  ticker.SetLine("1. Abcd [00:42]");  // 15 characters
  EXPECT_EQ("1. Abcd [00:42] *** 1. Abcd [00:42", ticker.Text());
  std::vector<std::string> views = OneRound(ticker);
  ASSERT_EQ(20u, views.size());
  EXPECT_EQ("1. Abcd [00:42", views[0]);
  EXPECT_EQ(". Abcd [00:42]", views[1]);
  EXPECT_EQ("*** 1. Abcd [0", views[16]);
  EXPECT_EQ(" 1. Abcd [00:4", views[19]);  // one step on is the start again
  for (const std::string& v : views) EXPECT_EQ(14u, v.size());

  // A shorter line is not padded to the window's 14 characters.
  ticker.SetLine("1. A [0:01]");  // shorter than the window: shown whole, standing still
  EXPECT_EQ(std::vector<std::string>{"1. A [0:01]"}, OneRound(ticker));
}

TEST(PanelTicker, ANewLineStartsAtItsBeginningAndAnEmptyOneStopsTheTicker) {
  panel::TPanelTicker ticker;
  std::string shown;
  // A new ticker has no line, so Step reports false.
  EXPECT_FALSE(ticker.Step(shown));
  ticker.SetLine("1. A long first title [01:00]");
  // Seventeen steps move well into the first line, so an offset that SetLine failed to reset would
  // show.
  for (int i = 0; i < 17; ++i) ticker.Step(shown);
  ticker.SetLine("2. Short [00:05]");
  ASSERT_TRUE(ticker.Step(shown));
  EXPECT_EQ("2. Short [00:0", shown);
  ticker.SetLine("");
  shown = "kept";
  // With an empty line Step reports false and leaves the caller's text as it was.
  EXPECT_FALSE(ticker.Step(shown));
  EXPECT_EQ("kept", shown);
}

}  // namespace
