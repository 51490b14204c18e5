#include "ui/hot_button_panel_win.h"

#include <atomic>
#include <cstring>
#include <memory>
#include <mutex>
#include <vector>

#include "actions/actions.h"
#include "platform/main_thread.h"
#include "platform/threads.h"
#include "player/player_link.h"
#include "quorlin_wire.h"
#include "ui/dialog_support_win.h"
#include "ui/open_windows_win.h"
#include "ui/panel_place.h"
#include "ui/panel_ticker.h"

namespace {

constexpr char kPanelTitle[] = "HotButtonControl";

HotButtonPanel* PanelOf(HWND window) {
  return reinterpret_cast<HotButtonPanel*>(GetWindowLongPtrA(window, GWLP_USERDATA));
}

// The pointer moves the system recorded, newest first, up to and including where it is now.
std::vector<panel::Move> RecentMoves(POINT now) {
  MOUSEMOVEPOINT from{};
  from.x = now.x & 0xFFFF;
  from.y = now.y & 0xFFFF;
  MOUSEMOVEPOINT points[64];
  const int count = GetMouseMovePointsEx(sizeof from, &from, points, 64, GMMP_USE_DISPLAY_POINTS);
  std::vector<panel::Move> moves;
  for (int i = 0; i < count && i < 64; ++i) {
    // Display points come as unsigned 16-bit values: left of or above the primary monitor
    // they are negative.
    int x = points[i].x, y = points[i].y;
    if (x > 32767) x -= 65536;
    if (y > 32767) y -= 65536;
    moves.push_back({{x, y}, points[i].time});
  }
  return moves;
}

// One pointer test: where the pointer is, the window there, and the moves since the last test.
bool PointerLeft(panel::PointerWatch& watch, HWND window, HWND edit) {
  POINT at{};
  if (!GetCursorPos(&at)) return false;
  HWND under = WindowFromPoint(at);
  return watch.Left(RecentMoves(at), {at.x, at.y}, under == window || (edit && under == edit));
}

// The work area of the monitor under `at` (the screen less the taskbar); the whole primary
// screen when the system cannot tell.
panel::Rect WorkAreaAt(POINT at) {
  MONITORINFO info{};
  info.cbSize = sizeof info;
  if (GetMonitorInfoA(MonitorFromPoint(at, MONITOR_DEFAULTTONEAREST), &info))
    return {info.rcWork.left, info.rcWork.top, info.rcWork.right, info.rcWork.bottom};
  return {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
}

}  // namespace

// What the main thread and the ticker thread of one opening share.
struct HotButtonPanel::TickerLink {
  std::mutex lock;
  std::string clipText;              // under lock: the track line a right click copies
  std::atomic<bool> refresh{false};  // previous or next was pressed: read the track again
};

// The open panel.
struct HotButtonPanel::Opening {
  HWND window = nullptr;
  HWND edit = nullptr;
  HDC buttonsDC = nullptr;
  HGDIOBJ previousBitmap = nullptr;
  bool buttonHeld = false;
  panel::Button pressed = panel::Button::None;
  std::shared_ptr<TickerLink> ticker;
  std::shared_ptr<WorkerThread> tickerThread;  // asked to stop when the panel is gone
};

HotButtonPanel::HotButtonPanel(ActionContext& actions, ThreadOwner& threads, HBITMAP buttons)
    : actions_(actions), threads_(threads), buttons_(buttons) {}

HotButtonPanel::~HotButtonPanel() = default;

void HotButtonPanel::DrawButtonsPart(HDC dc, int x, int width, bool pressed) {
  if (!open_ || !open_->buttonsDC) return;
  BitBlt(dc, x, 0, width, panel::kRowHeight, open_->buttonsDC, x, pressed ? panel::kRowHeight : 0, SRCCOPY);
}

void HotButtonPanel::DrawRow(HDC dc) {
  DrawButtonsPart(dc, 0, panel::kWidth, false);
  if (open_ && open_->buttonHeld && open_->pressed != panel::Button::None)
    DrawButtonsPart(dc, panel::ImageX(open_->pressed), panel::kButtonWidth, true);
}

void HotButtonPanel::Redraw() {
  if (!open_) return;
  InvalidateRect(open_->window, nullptr, FALSE);
  UpdateWindow(open_->window);
}

void HotButtonPanel::RunButton(panel::Button button) {
  switch (button) {
    case panel::Button::Previous: RunAction(actions_, 2); break;
    case panel::Button::Play: RunAction(actions_, 1); break;
    case panel::Button::Pause: RunAction(actions_, 3); break;
    case panel::Button::Stop: RunAction(actions_, 4); break;
    case panel::Button::Next: RunAction(actions_, 5); break;
    case panel::Button::None: return;
  }
  // An action's message box may have let the panel close meanwhile.
  if ((button == panel::Button::Previous || button == panel::Button::Next) && open_ && open_->ticker)
    open_->ticker->refresh = true;
}

void HotButtonPanel::CopyTrackLine() {
  std::string text;
  if (!open_) return;
  if (open_->ticker) {
    std::lock_guard<std::mutex> hold(open_->ticker->lock);
    text = open_->ticker->clipText;
  }
  CopyTextToClipboard(open_->window, text);
}

void HotButtonPanel::OnWheel(WPARAM wParam) {
  if (panel::WheelTurnsUp(static_cast<uint32_t>(wParam)))
    RunAction(actions_, 18);  // Volume UP
  else
    RunAction(actions_, 19);  // Volume Down
}

// The ticker line passes right clicks and the wheel to the panel, and shows no edit menu.
LRESULT CALLBACK HotButtonPanel::TickerLineProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam) {
  HotButtonPanel* self = PanelOf(edit);
  switch (message) {
    case WM_RBUTTONDOWN: self->CopyTrackLine(); return 0;
    case WM_CONTEXTMENU: return 0;
    case WM_MOUSEWHEEL: self->OnWheel(wParam); return 0;
    default: return CallWindowProcA(self->editClassProc_, edit, message, wParam, lParam);
  }
}

std::string HotButtonPanel::ReadTrackLine() {
  std::string title, fileName, info;
  actions_.player.ReadTrackInfo(title, fileName, info);
  return info.empty() ? std::string() : panel::TrackLine(actions_.player.GetListPos(), info);
}

// Scrolls the track line and closes the panel once the pointer has left it. Reaches the panel
// only through calls queued for the main thread, each of which first checks that the panel of
// this opening is still the one open.
void HotButtonPanel::TickerThread(const std::shared_ptr<TickerLink>& link, HWND window, HWND edit,
                                  panel::PointerWatch watch, const StopSignal& stop) {
  panel::TPanelTicker ticker;
  auto take = [&](const std::string& line) {
    if (!line.empty()) {
      std::lock_guard<std::mutex> hold(link->lock);
      link->clipText = line;
    }
    ticker.SetLine(line);
  };
  take(ReadTrackLine());
  for (;;) {
    if (link->refresh.exchange(false)) take(ReadTrackLine());
    std::string shown;
    if (edit && ticker.Step(shown))
      RunOnMainThread([this, link, edit, shown] {
        if (open_ && open_->ticker == link) SetWindowTextA(edit, shown.c_str());
      });
    if (PointerLeft(watch, window, edit)) {
      RunOnMainThread([this, link, window] {
        if (open_ && open_->ticker == link) SendMessageA(window, WM_CLOSE, 0, 0);
      });
      return;
    }
    if (stop.Wait(panel::kTickerPeriodMs)) return;
  }
}

void HotButtonPanel::OnDestroy() {
  if (!open_) return;
  if (open_->tickerThread) open_->tickerThread->RequestStop();
  if (open_->buttonsDC) {
    SelectObject(open_->buttonsDC, open_->previousBitmap);
    DeleteDC(open_->buttonsDC);
  }
  open_.reset();
  ReleaseOpenWindow(OpenWindowKind::Panel);
}

void HotButtonPanel::Open() {
  POINT at{};
  if (GetCursorPos(&at)) OpenAt(at);
}

void HotButtonPanel::OpenAt(POINT at) {
  if (!ClaimOpenWindow(OpenWindowKind::Panel)) return;
  // Under the program's manifest "edit" names the version 6 class, which exists only once
  // the common controls are set up.
  controls_ = std::make_unique<VisualStyles>();
  HINSTANCE instance = GetModuleHandleA(nullptr);
  const panel::Rect place = panel::PanelRectAt({at.x, at.y}, WorkAreaAt(at));
  // A window of the main window's class, so that it is found as the program's own; its
  // procedure is replaced at once and no message of it reaches the main window's procedure
  // after that.
  HWND window = CreateWindowExA(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, QUORLIN_WINDOW_CLASS, kPanelTitle, WS_POPUP,
                                place.left, place.top, panel::kWidth, panel::kHeight, nullptr, nullptr, instance,
                                nullptr);
  if (!window) {
    controls_.reset();
    ReleaseOpenWindow(OpenWindowKind::Panel);
    return;
  }
  SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  if (!SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(PanelProc))) {
    // Still the main window's procedure: destroying the window there would be harmless, but
    // nothing of the panel could work.
    DestroyWindow(window);
    controls_.reset();
    ReleaseOpenWindow(OpenWindowKind::Panel);
    return;
  }
  HWND edit = CreateWindowExA(0, "edit", "", WS_CHILD | WS_VISIBLE | ES_READONLY | ES_AUTOHSCROLL, 0,
                              panel::kRowHeight, panel::kWidth, panel::kHeight - panel::kRowHeight, window, nullptr,
                              instance, nullptr);
  if (edit) {
    SetWindowLongPtrA(edit, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SendMessageA(edit, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(SYSTEM_FIXED_FONT)), FALSE);
    editClassProc_ = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(TickerLineProc)));
  }

  open_ = std::make_unique<Opening>();
  open_->window = window;
  open_->edit = edit;
  if (buttons_ && (open_->buttonsDC = CreateCompatibleDC(nullptr)))
    open_->previousBitmap = SelectObject(open_->buttonsDC, buttons_);
  open_->ticker = std::make_shared<TickerLink>();
  SetOpenWindow(OpenWindowKind::Panel, window);

  ShowWindow(window, SW_SHOW);
  UpdateWindow(window);
  SetForegroundWindow(window);
  SetFocus(window);
  open_->tickerThread = threads_.Start(
      "panel ticker", [this, link = open_->ticker, window, edit, watch = panel::PointerWatch(place, {at.x, at.y})](
                          const StopSignal& stop) { TickerThread(link, window, edit, watch, stop); });
  // Without its ticker nothing would ever close the panel.
  if (!open_->tickerThread) DestroyWindow(window);
}

LRESULT CALLBACK HotButtonPanel::PanelProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return PanelOf(window)->OnMessage(window, message, wParam, lParam);
}

LRESULT HotButtonPanel::OnMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT paint;
      if (HDC dc = BeginPaint(window, &paint)) {
        DrawRow(dc);
        EndPaint(window, &paint);
      }
      return 0;
    }
    case WM_LBUTTONDOWN: {
      int x = LOWORD(lParam), y = HIWORD(lParam);
      if (y > panel::kRowHeight) return 0;
      if (!open_) return 0;
      open_->buttonHeld = true;
      open_->pressed = panel::ButtonAt(x);
      Redraw();
      return 0;
    }
    case WM_LBUTTONUP: {
      if (!open_) return 0;
      bool held = open_->buttonHeld;
      open_->buttonHeld = false;
      Redraw();
      if (held) RunButton(panel::ReleasedButton(open_->pressed, LOWORD(lParam)));
      return 0;
    }
    case WM_MOUSEWHEEL: OnWheel(wParam); return 0;
    case WM_MOUSEACTIVATE:
      if (HIWORD(lParam) == WM_RBUTTONDOWN) {
        CopyTrackLine();
        return MA_NOACTIVATEANDEAT;
      }
      return MA_ACTIVATE;
    // The panel is active from its opening on, so a right click comes here rather than as an
    // activation.
    case WM_RBUTTONDOWN: CopyTrackLine(); return 0;
    case WM_DESTROY: OnDestroy(); return 0;
    case WM_NCDESTROY: {
      LRESULT result = DefWindowProcA(window, message, wParam, lParam);
      controls_.reset();
      return result;
    }
    default: return DefWindowProcA(window, message, wParam, lParam);
  }
}

void CopyTextToClipboard(HWND owner, const std::string& text) {
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, text.size() + 1);
  if (!memory) return;
  void* bytes = GlobalLock(memory);
  if (!bytes) {
    GlobalFree(memory);
    return;
  }
  std::memcpy(bytes, text.c_str(), text.size() + 1);
  GlobalUnlock(memory);
  // Emptied first, so that no other form of an earlier copy (the Unicode text) outlives it.
  if (!OpenClipboard(owner)) {
    GlobalFree(memory);
    return;
  }
  EmptyClipboard();
  if (!SetClipboardData(CF_TEXT, memory)) GlobalFree(memory);
  CloseClipboard();
}
