#include "ui/panel_ticker.h"

namespace panel {

namespace {
constexpr char kWrapMark[] = " *** ";
// Image x of buttons 1 to 5; each button's hit area runs from its image x (the first from 1)
// to 22 further.
constexpr int kImageX[] = {0, 23, 45, 67, 89};
}  // namespace

Button ButtonAt(int x) {
  if (x < 1) return Button::None;
  for (int i = 0; i < 5; ++i) {
    int last = kImageX[i] + kButtonWidth - (i == 0 ? 0 : 1);
    if (x <= last) return static_cast<Button>(i + 1);
  }
  return Button::None;
}

int ImageX(Button button) {
  int number = static_cast<int>(button);
  return number >= 1 && number <= 5 ? kImageX[number - 1] : 0;
}

Button ReleasedButton(Button pressed, int x) {
  Button released = ButtonAt(x);
  return released == pressed ? released : Button::None;
}

bool WheelTurnsUp(uint32_t wParam) { return ((wParam >> 16) & 0xFFFF) < 0x8000; }

std::string TrackLine(int32_t listPos, const std::string& info) {
  if (info.empty()) return std::string();
  size_t lineEnd = info.find("\r\n");
  std::string title = info.substr(0, lineEnd);
  std::string times = lineEnd == std::string::npos ? std::string() : info.substr(lineEnd + 2);
  size_t dash = times.find(" - ");
  std::string total = dash == std::string::npos ? std::string() : times.substr(dash + 3);
  return std::to_string(static_cast<int64_t>(listPos) + 1) + ". " + title + " [" + total + "]";
}

void TPanelTicker::SetLine(const std::string& line) {
  text_ = line;
  if (line.size() > static_cast<size_t>(kTickerChars)) text_ += kWrapMark + line.substr(0, kTickerChars);
  from_ = 0;
}

bool TPanelTicker::Step(std::string& shown) {
  if (text_.empty()) return false;
  shown = text_.substr(from_, kTickerChars);
  ++from_;
  // Positions 0 to length - 15 are shown; length - 14 would show the line's start again.
  if (from_ + kTickerChars >= text_.size()) from_ = 0;
  return true;
}

}  // namespace panel
