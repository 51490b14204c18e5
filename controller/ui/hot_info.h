// The hot-info display's logic: the fade state machine run by one show and by each tick of
// the display timer, and the box geometry. The window side (hot_info_win.cpp) measures the
// text, places and paints the box and hands the opacity to the system.
#pragma once
#include <cstdint>
#include <string>

namespace hotinfo {
constexpr uint32_t kTimerId = 666;  // HotInfoTimer: fade ticks and the hold period alike
constexpr uint32_t kFadeTick = 50;  // ms
constexpr int32_t kFadeInTime = 50;
constexpr int32_t kFadeOutTime = 500;
constexpr int32_t kStepWithoutTransparency = 500;
constexpr int32_t kMinDelay = 200;
constexpr int32_t kMaxDelay = 10000;
// The text rectangle sits 16 in from the box's left and right and 3 from its top and bottom;
// the box is 32 wider and 8 taller than the measured text.
constexpr int32_t kMarginX = 16;
constexpr int32_t kMarginY = 3;
constexpr int32_t kBoxExtraWidth = 32;
constexpr int32_t kBoxExtraHeight = 8;
}  // namespace hotinfo

// FadeState values.
constexpr int32_t FadingIn = -1;
constexpr int32_t Holding = 0;
constexpr int32_t FadingOut = 1;

struct HotInfoState {
  bool Centered = false;
  int32_t Alpha = 0;       // 0 invisible .. 255 opaque; the system gets the low byte
  std::string Text;
  uint32_t TimerId = 0;    // what starting the display timer returned; 0 = idle
  int32_t FadeState = Holding;
  int32_t Delay = 0;       // hold time, ms
};

// The display timer of the main window.
class HotInfoTimer {
 public:
  virtual ~HotInfoTimer() = default;
  // Starts the display timer with `period` ms; returns the system's timer identifier, 0 on failure.
  virtual uint32_t Start(uint32_t period) = 0;
  virtual void Stop() = 0;
};

int32_t ClampHotInfoDelay(int32_t delay);
// Opacity change per 50 ms tick for a fade lasting `fadeTime` ms.
int32_t HotInfoFadeStep(int32_t fadeTime, bool transparency);

// The state part of a show: takes the text and the raw delay, restarts or redirects the
// fade, starts the timer when idle, and without transparency goes straight to holding.
// Returns false for an empty text, which changes nothing.
bool BeginHotInfoShow(HotInfoState& info, const std::string& text, int32_t delay, bool transparency,
                      HotInfoTimer& timer);
// One tick of the display timer. Returns true while the box stays up, false once it is to hide.
bool AdvanceHotInfo(HotInfoState& info, bool transparency, HotInfoTimer& timer);

struct HotInfoRect {
  int32_t left = 0, top = 0, right = 0, bottom = 0;
};

// The box for a measured text, centred in the work area (halves rounded toward zero).
HotInfoRect PlaceHotInfoBox(int32_t textWidth, int32_t textHeight, const HotInfoRect& workArea);
// Whether a foreground window with bounds `window` covers the desktop: it reaches the work
// area's right and bottom edges exactly (left and top do not count).
bool FillsWorkArea(const HotInfoRect& window, const HotInfoRect& workArea);
