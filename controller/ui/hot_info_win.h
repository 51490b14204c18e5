// The hot-info display on the screen: the main window doubles as the box. The main window
// procedure routes WM_PAINT to Paint and WM_TIMER 666 to Tick; every other part of the program
// reaches Display through the desktop, from any thread.
#pragma once
#include <windows.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "ui/hot_info.h"

class SettingsStore;
class ThreadOwner;

class HotInfoBox {
 public:
  // `window` is the box. Creates the font (from `settings`, so after they are loaded), brush
  // and pen and looks up SetLayeredWindowAttributes; on the main thread, before the first show.
  // The colour and hold time are read from `settings` at each show.
  // Direct drawings run on threads of `threads`. While `muted` answers true (a macro file runs)
  // every show is dropped.
  HotInfoBox(HWND window, const SettingsStore& settings, ThreadOwner& threads, std::function<bool()> muted);
  ~HotInfoBox();  // deletes the font, brush and pen
  HotInfoBox(const HotInfoBox&) = delete;
  HotInfoBox& operator=(const HotInfoBox&) = delete;

  // True when the box can fade (the system has SetLayeredWindowAttributes).
  bool Transparency() const { return setLayered_ != nullptr; }

  // Shows `text` (lines separated by CR LF; `lines` of them) in the box, or straight on the
  // screen when the foreground window covers the desktop. An empty text changes nothing. The
  // box is run by the window's own thread: a call from any other thread is handed to it as a
  // main-thread call. The direct drawing runs on a short-lived thread of its own; every path
  // returns at once.
  void Display(const std::string& text, int lines);
  // Shows or refreshes the box with `delay` ms of hold time (clamped to 200..10000).
  void Show(const std::string& text, int32_t delay);
  // Starts drawing the text at (10, 10) on the screen, over and over for `holdMs`, on a thread
  // of its own; then the screen strip under it is put back. A newer drawing ends the one before.
  void DrawOnScreen(const std::string& text, int lines, int32_t holdMs);
  // True while a direct drawing is on the screen or waiting for its turn.
  bool DrawingOnScreen() const;

  // The fade's state; main thread only.
  const HotInfoState& State() const { return state_; }

  // WM_PAINT and WM_TIMER 666 of the window.
  void Paint();
  void Tick();

 private:
  using SetLayeredFn = BOOL(WINAPI*)(HWND, COLORREF, BYTE, DWORD);
  struct OnScreen;

  UINT TextFormat() const;

  HWND window_;
  const SettingsStore& settings_;
  ThreadOwner& threads_;
  std::function<bool()> muted_;
  HFONT font_ = nullptr;
  HBRUSH brush_ = nullptr;
  HPEN pen_ = nullptr;
  SetLayeredFn setLayered_ = nullptr;
  HotInfoState state_;  // main thread only
  // Shared with the drawing threads, which may outlive the box.
  std::shared_ptr<OnScreen> onScreen_;
};

bool ForegroundFillsWorkArea();
