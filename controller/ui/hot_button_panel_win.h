// The hot button panel: a small floating player panel under the mouse pointer, opened by a
// middle click (action index 0 of set 1). A row of five buttons (previous, play, pause, stop,
// next) over a one-line ticker of the current track; the wheel changes the volume, a right
// click copies the track line, and the panel closes once the pointer leaves it.
#pragma once
#include <windows.h>

#include <memory>
#include <string>

#include "actions/action_context.h"
#include "ui/panel_place.h"
#include "ui/panel_ticker.h"

class StopSignal;
class ThreadOwner;
class VisualStyles;
class WorkerThread;

class HotButtonPanel {
 public:
  // The buttons run actions with `actions`; the ticker runs on a thread of `threads`.
  // `buttons` is the "Buttons" bitmap (113 x 36: the row in its normal look over the row
  // pressed); without it the row stays blank. All three outlive the panel.
  HotButtonPanel(ActionContext& actions, ThreadOwner& threads, HBITMAP buttons);
  ~HotButtonPanel();
  HotButtonPanel(const HotButtonPanel&) = delete;
  HotButtonPanel& operator=(const HotButtonPanel&) = delete;

  // Opens the panel with the pointer on the middle of its button row, moved onto the work area
  // of the monitor under the pointer where it would stand out of it, unless one is open. On the
  // main thread.
  void Open();
  // The same with the pointer's place taken as `at` (the tray menu's item opens it where the
  // menu was called up, beside the tray icon).
  void OpenAt(POINT at);

 private:
  struct TickerLink;
  struct Opening;

  static LRESULT CALLBACK PanelProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  static LRESULT CALLBACK TickerLineProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT OnMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  void TickerThread(const std::shared_ptr<TickerLink>& link, HWND window, HWND edit, panel::PointerWatch watch,
                    const StopSignal& stop);
  std::string ReadTrackLine();
  void DrawButtonsPart(HDC dc, int x, int width, bool pressed);
  void DrawRow(HDC dc);
  void Redraw();
  void RunButton(panel::Button button);
  void CopyTrackLine();
  void OnWheel(WPARAM wParam);
  void OnDestroy();

  ActionContext& actions_;
  ThreadOwner& threads_;
  HBITMAP buttons_;
  std::unique_ptr<Opening> open_;  // the open panel; main thread only
  // The common controls behind the open panel's ticker line, given back with the panel's last
  // message (WM_NCDESTROY), which comes after the line's own end.
  std::unique_ptr<VisualStyles> controls_;
  // The edit class's own procedure, under the panel's subclass of its ticker line. Kept after
  // the opening is cleared: the line gets its last messages after the panel's WM_DESTROY.
  WNDPROC editClassProc_ = nullptr;
};

// Puts `text` on the clipboard as CF_TEXT, owned by `owner`.
void CopyTextToClipboard(HWND owner, const std::string& text);
