// Synthesized keyboard and mouse input for the integration tests.
#pragma once
#include <windows.h>

#include <functional>
#include <vector>

namespace wt {

INPUT Key(WORD vk, bool release);
inline INPUT Press(WORD vk) { return Key(vk, false); }
inline INPUT Release(WORD vk) { return Key(vk, true); }

// A middle-button press or release at screen point `at`: each event carries its position, as
// Wine can still move the cursor for pointer motion X reports late.
INPUT Middle(bool release, POINT at);
inline std::vector<INPUT> MiddleClick(POINT at) { return {Middle(false, at), Middle(true, at)}; }

// Waits for `done`, dispatching this thread's messages meanwhile: the keyboard and mouse
// hooks run for this thread's input while it takes its messages.
bool PumpUntil(const std::function<bool()>& done, DWORD milliseconds = 5000);

// Wine sets the modifier keys to the X keyboard's state (nothing held there) when one of its
// windows takes the X focus, which can come a moment after the activation: a Windows key
// pressed before that is released behind the test's back. Press it until it stays down for
// a while, then let it go.
void SettleModifiers();

// A window of this process with the keyboard focus, so that synthesized keys go through the
// hooks Quorlin installed: they run in this thread as it takes its messages.
class FocusWindow {
 public:
  FocusWindow();
  ~FocusWindow();
  FocusWindow(const FocusWindow&) = delete;
  FocusWindow& operator=(const FocusWindow&) = delete;
  HWND Window() const { return window_; }
  // Brings the window back to the front and settles the modifiers when another window has
  // taken the focus; true when it holds the focus.
  bool TakeFocus();
  // The Windows key held around `vk`, as a user presses it.
  void WindowsKeyWith(WORD vk);
  // The same, both keys held until `arrived` (or `milliseconds` pass), as a user holds them
  // until the program reacts: the hook reads the Windows key's state when this thread takes
  // the letter from its queue, which on a busy machine can come after a quick release.
  bool HoldWindowsKeyWith(WORD vk, const std::function<bool()>& arrived, DWORD milliseconds);
  // How many key presses other than the Windows keys the window received: keys the hooks
  // passed on.
  size_t KeysPassedOn() const;

 private:
  HWND window_ = nullptr;
};

}  // namespace wt
