/*
 * Holds the pure fade timing and box geometry for the hot-info display, which hot_info_win.cpp
 * drives. BeginHotInfoShow starts or redirects a fade. Each tick of the single display timer then
 * goes to AdvanceHotInfo, which moves through FadingIn, Holding and FadingOut. The timer's period
 * switches between the 50 ms fade tick and the hold delay as the state changes.
 */
#include "ui/hot_info.h"

#include <algorithm>

namespace {
// The one timer id serves both periods, so it is stopped first and restarted with the new period;
// the returned id (0 on failure) becomes TimerId.
void RestartTimer(HotInfoState& info, HotInfoTimer& timer, uint32_t period) {
  timer.Stop();
  info.TimerId = timer.Start(period);
}
}  // namespace

int32_t ClampHotInfoDelay(int32_t delay) { return std::clamp(delay, hotinfo::kMinDelay, hotinfo::kMaxDelay); }

int32_t HotInfoFadeStep(int32_t fadeTime, bool transparency) {
  if (!transparency) return hotinfo::kStepWithoutTransparency;
  // With transparency, fade-in gives 12800 / 50 = 256, clamped to 255, so one tick reaches full
  // opacity. Fade-out gives 12800 / 500 = 25, so 255 takes 11 ticks, about 550 ms.
  return std::clamp(12800 / fadeTime, 5, 255);
}

bool BeginHotInfoShow(HotInfoState& info, const std::string& text, int32_t delay, bool transparency,
                      HotInfoTimer& timer) {
  if (text.empty()) return false;
  info.Centered = true;
  info.Text = text;
  info.Delay = ClampHotInfoDelay(delay);
  // A show arriving while the timer runs: a hold starts its delay again at full opacity, a
  // fade-out turns back into a fade-in from the current Alpha, and a running fade-in just
  // continues.
  if (info.TimerId != 0) {
    if (info.FadeState == Holding) {
      RestartTimer(info, timer, static_cast<uint32_t>(info.Delay));
      info.Alpha = 255;
    } else if (info.FadeState == FadingOut) {
      info.FadeState = FadingIn;  // back up from the present opacity
    }
  } else {
    info.FadeState = FadingIn;
    info.Alpha = 0;
  }
  if (info.TimerId == 0) info.TimerId = timer.Start(hotinfo::kFadeTick);
  // Without transparency there is no fade: the box goes straight to full opacity and its hold
  // delay.
  if (info.FadeState != Holding && !transparency) {
    RestartTimer(info, timer, static_cast<uint32_t>(info.Delay));
    info.Alpha = 255;
    info.FadeState = Holding;
  }
  return true;
}

bool AdvanceHotInfo(HotInfoState& info, bool transparency, HotInfoTimer& timer) {
  switch (info.FadeState) {
    case FadingIn:
      info.Alpha += HotInfoFadeStep(hotinfo::kFadeInTime, transparency);
      if (info.Alpha >= 255) {
        info.Alpha = 255;
        info.FadeState = Holding;
        RestartTimer(info, timer, static_cast<uint32_t>(info.Delay));
      }
      break;
    case Holding:
      // The hold delay has run out: the timer goes back to fade ticks for the fade-out.
      RestartTimer(info, timer, hotinfo::kFadeTick);
      info.FadeState = FadingOut;
      break;
    case FadingOut:
      info.Alpha -= HotInfoFadeStep(hotinfo::kFadeOutTime, transparency);
      if (info.Alpha <= 0) {
        info.Alpha = 0;
        timer.Stop();
        info.TimerId = 0;
      }
      break;
  }
  return info.TimerId != 0;
}

HotInfoRect PlaceHotInfoBox(int32_t textWidth, int32_t textHeight, const HotInfoRect& workArea) {
  int32_t width = textWidth + hotinfo::kBoxExtraWidth;
  int32_t height = textHeight + hotinfo::kBoxExtraHeight;
  HotInfoRect box;
  // Example: a work area of 0..1920 and a text 200 wide give a width of 232 and left = (1920 -
  // 232) / 2 = 844.
  box.left = workArea.left + (workArea.right - workArea.left - width) / 2;
  box.top = workArea.top + (workArea.bottom - workArea.top - height) / 2;
  box.right = box.left + width;
  box.bottom = box.top + height;
  return box;
}

bool FillsWorkArea(const HotInfoRect& window, const HotInfoRect& workArea) {
  return window.right == workArea.right && window.bottom == workArea.bottom;
}

