// The hot button panel's logic: its button row (hit areas, images, the press and release
// rule), the wheel, and the ticker line that scrolls the current track. The window itself is
// in hot_button_panel_win.cpp.
#pragma once
#include <cstdint>
#include <string>

namespace panel {

constexpr int kWidth = 113;
constexpr int kHeight = 36;
constexpr int kRowHeight = 18;  // the button row; the ticker line below it
constexpr int kButtonWidth = 22;
constexpr int kTickerChars = 14;
// The panel opens with the pointer on the middle of its button row.
constexpr int kPointerX = 57;
constexpr int kPointerY = 9;
constexpr unsigned kTickerPeriodMs = 100;

// Buttons by their numbers 1 to 5; None for x = 0 and x from 111 on.
enum class Button { None = 0, Previous, Play, Pause, Stop, Next };

Button ButtonAt(int x);
// The x of the button's image in either half of the bitmap (22 wide); 0 for None.
int ImageX(Button button);
// What a release at `x` runs after a press on `pressed`: that button when the release is on it
// too, otherwise nothing.
Button ReleasedButton(Button pressed, int x);
// The high word of WM_MOUSEWHEEL's wParam below 0x8000: the wheel turned away from the user.
bool WheelTurnsUp(uint32_t wParam);

// The track line from the player's list position (zero-based) and its information text (title,
// CR LF, "position - length"): "7. Some Song [03:45]". Empty for an empty information text.
std::string TrackLine(int32_t listPos, const std::string& info);

// The ticker: the track line and, when it is longer than the ticker's window, " *** " and the
// line's first 14 characters again, so that the scroll wraps round without a jump.
class TPanelTicker {
 public:
  // A new line starts at its beginning; an empty line stops the ticker (the line shown stays).
  void SetLine(const std::string& line);
  const std::string& Text() const { return text_; }
  // The 14 characters to show now (fewer at the end), then one step on; false when there is
  // nothing to show.
  bool Step(std::string& shown);

 private:
  std::string text_;
  size_t from_ = 0;  // zero-based
};

}  // namespace panel
