#include "ui/hot_info_win.h"

#include <atomic>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/main_thread.h"
#include "platform/system_library_win.h"
#include "platform/threads.h"
#include "settings/settings.h"
#include "ui/hot_info.h"

namespace {
constexpr COLORREF kBoxFill = RGB(48, 48, 48);
constexpr COLORREF kBoxBorder = RGB(255, 255, 255);

class WindowTimer : public HotInfoTimer {
 public:
  explicit WindowTimer(HWND window) : window_(window) {}
  uint32_t Start(uint32_t period) override {
    return static_cast<uint32_t>(SetTimer(window_, hotinfo::kTimerId, period, nullptr));
  }
  void Stop() override { KillTimer(window_, hotinfo::kTimerId); }

 private:
  HWND window_;
};


// DrawTextExA wants a writable buffer.
int DrawTextInto(HDC dc, const std::string& text, RECT* rect, UINT format) {
  std::vector<char> buffer(text.begin(), text.end());
  buffer.push_back('\0');
  return DrawTextExA(dc, buffer.data(), static_cast<int>(text.size()), rect, format, nullptr);
}

HotInfoRect WorkArea() {
  RECT r;
  if (!SystemParametersInfoA(SPI_GETWORKAREA, 0, &r, 0))
    r = RECT{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  return {r.left, r.top, r.right, r.bottom};
}

struct OnScreenText {
  std::string text;
  int lines;
  int32_t holdMs;
  LOGFONTA font;
  COLORREF color;
  unsigned show;
};
}  // namespace

struct HotInfoBox::OnScreen {
  std::mutex turn;                 // one drawing on the screen at a time
  std::atomic<unsigned> show{0};   // the newest drawing; older ones give way to it
  std::atomic<int> drawings{0};
};

HotInfoBox::HotInfoBox(HWND window, const SettingsStore& settings, ThreadOwner& threads, std::function<bool()> muted)
    : window_(window), settings_(settings), threads_(threads), muted_(std::move(muted)), onScreen_(std::make_shared<OnScreen>()) {
  TTextOutS font = settings_.Current()->Font;
  char face[255] = {};
  lstrcpynA(face, font.Name.c_str(), sizeof face);  // longer names are cut to 254 characters
  font_ = CreateFontA(font.Height, font.Width, 0, 0, FW_DONTCARE, 0, 0, 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                      CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, 0, face);
  brush_ = CreateSolidBrush(kBoxFill);
  pen_ = CreatePen(PS_SOLID, 0, kBoxBorder);
  setLayered_ = SystemLibrary::Resident("user32.dll").Function<SetLayeredFn>("SetLayeredWindowAttributes");
}

HotInfoBox::~HotInfoBox() {
  if (font_) DeleteObject(font_);
  if (brush_) DeleteObject(brush_);
  if (pen_) DeleteObject(pen_);
}

UINT HotInfoBox::TextFormat() const {
  return DT_NOPREFIX | DT_EXTERNALLEADING | DT_EXPANDTABS | (state_.Centered ? DT_CENTER : 0);
}

void HotInfoBox::Display(const std::string& text, int lines) {
  if (text.empty()) return;
  if (muted_ && muted_()) return;
  int32_t cycle = settings_.Current()->Font.Cycle;
  if (ForegroundFillsWorkArea()) {
    DrawOnScreen(text, lines, ClampHotInfoDelay(cycle));
    return;
  }
  if (GetWindowThreadProcessId(window_, nullptr) == GetCurrentThreadId()) {
    Show(text, cycle);
    return;
  }
  // The display state and its timer belong to the window's thread.
  RunOnMainThread([this, text, cycle] { Show(text, cycle); });
}

bool ForegroundFillsWorkArea() {
  HWND foreground = GetForegroundWindow();
  // Wine makes the desktop window itself the foreground when nothing else is; Windows answers
  // no window then. The desktop is not a window covering the desktop.
  if (!foreground || foreground == GetDesktopWindow()) return false;
  RECT r;
  if (!GetWindowRect(foreground, &r)) return false;
  return FillsWorkArea({r.left, r.top, r.right, r.bottom}, WorkArea());
}

void HotInfoBox::Show(const std::string& text, int32_t delay) {
  WindowTimer timer(window_);
  if (!BeginHotInfoShow(state_, text, delay, Transparency(), timer)) return;

  RECT measured{0, 0, 0, 0};
  int textHeight = 0;
  if (HDC dc = CreateDCA("DISPLAY", nullptr, nullptr, nullptr)) {
    HGDIOBJ oldFont = SelectObject(dc, font_);
    textHeight = DrawTextInto(dc, state_.Text, &measured, TextFormat() | DT_CALCRECT);
    SelectObject(dc, oldFont);
    DeleteDC(dc);
  }
  HotInfoRect box = PlaceHotInfoBox(measured.right, textHeight, WorkArea());

  if (setLayered_) setLayered_(window_, 0, static_cast<BYTE>(state_.Alpha), LWA_ALPHA);
  SetWindowPos(window_, HWND_TOPMOST, box.left, box.top, box.right - box.left, box.bottom - box.top,
               SWP_NOACTIVATE | SWP_NOSENDCHANGING);
  if (IsWindowVisible(window_))
    InvalidateRect(window_, nullptr, FALSE);
  else
    ShowWindow(window_, SW_SHOWNA);
}

void HotInfoBox::Tick() {
  WindowTimer timer(window_);
  if (AdvanceHotInfo(state_, Transparency(), timer)) {
    // Stay above top-most windows that came up meanwhile.
    SetWindowPos(window_, HWND_TOPMOST, 0, 0, 0, 0,
                 SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_NOSENDCHANGING);
    if (setLayered_) setLayered_(window_, 0, static_cast<BYTE>(state_.Alpha), LWA_ALPHA);
  } else {
    ShowWindow(window_, SW_HIDE);
  }
}

void HotInfoBox::Paint() {
  RECT update;
  if (!GetUpdateRect(window_, &update, FALSE)) return;
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(window_, &ps);
  if (!dc) return;
  HGDIOBJ oldFont = SelectObject(dc, font_);
  HGDIOBJ oldBrush = SelectObject(dc, brush_);
  HGDIOBJ oldPen = SelectObject(dc, pen_);
  RECT r;
  GetClientRect(window_, &r);
  Rectangle(dc, 0, 0, r.right, r.bottom);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, static_cast<COLORREF>(settings_.Current()->Font.Color));
  r.top += hotinfo::kMarginY;
  r.bottom -= hotinfo::kMarginY;
  r.left += hotinfo::kMarginX;
  r.right -= hotinfo::kMarginX;
  DrawTextInto(dc, state_.Text, &r, TextFormat());
  SelectObject(dc, oldPen);
  SelectObject(dc, oldBrush);
  SelectObject(dc, oldFont);
  EndPaint(window_, &ps);
}

namespace {
// Runs on the drawing's own thread, with a font of its own, so the box freeing its font at
// shutdown cannot pull it away mid-drawing.
void DrawOnScreenNow(const OnScreenText& what, std::atomic<unsigned>& newest, std::mutex& screenTurn,
                     const StopSignal& stop) {
  std::lock_guard<std::mutex> turn(screenTurn);
  // A newer text came while this one waited, or the program ends.
  if (newest.load() != what.show || stop.Requested()) return;
  HDC screen = GetDC(nullptr);
  if (!screen) return;
  HFONT font = CreateFontIndirectA(&what.font);
  SetTextColor(screen, what.color);
  SetBkMode(screen, TRANSPARENT);
  HGDIOBJ oldFont = font ? SelectObject(screen, font) : nullptr;
  TEXTMETRICA metrics{};
  GetTextMetricsA(screen, &metrics);
  int width = GetDeviceCaps(screen, HORZRES);
  RECT textRect{10, 10, width, (metrics.tmHeight + 11) * what.lines};
  int stripHeight = textRect.bottom;

  HDC memory = CreateCompatibleDC(screen);
  HBITMAP saved = memory && stripHeight > 0 ? CreateCompatibleBitmap(screen, width, stripHeight) : nullptr;
  if (memory && saved) {
    HGDIOBJ oldBitmap = SelectObject(memory, saved);
    BitBlt(memory, 0, 0, width, stripHeight, screen, 0, 0, SRCCOPY);
    // Drawn again and again, so the text stays on top of whatever the foreground window
    // paints meanwhile, until the hold time is over or a newer text takes the screen.
    DWORD start = GetTickCount();
    while (GetTickCount() - start < static_cast<DWORD>(what.holdMs) && newest.load() == what.show) {
      DrawTextA(screen, what.text.c_str(), -1, &textRect, DT_WORD_ELLIPSIS | DT_NOCLIP);
      if (stop.Wait(15)) break;
    }
    BitBlt(screen, 0, 0, width, stripHeight, memory, 0, 0, SRCCOPY);
    SelectObject(memory, oldBitmap);
  }
  if (saved) DeleteObject(saved);
  if (memory) DeleteDC(memory);
  if (oldFont) SelectObject(screen, oldFont);
  if (font) DeleteObject(font);
  ReleaseDC(nullptr, screen);
}
}  // namespace

void HotInfoBox::DrawOnScreen(const std::string& text, int lines, int32_t holdMs) {
  OnScreenText what{text, lines, holdMs, {}, static_cast<COLORREF>(settings_.Current()->Font.Color),
                    onScreen_->show.fetch_add(1) + 1};
  if (!font_ || !GetObjectA(font_, sizeof what.font, &what.font)) return;
  ++onScreen_->drawings;
  // It touches only its own copy of the text and font and the shared state it holds.
  auto drawing = threads_.Start("on-screen drawing", [what, shared = onScreen_](const StopSignal& stop) {
    DrawOnScreenNow(what, shared->show, shared->turn, stop);
    --shared->drawings;
  });
  if (!drawing) --onScreen_->drawings;  // no thread to be had: this text is not shown
}

bool HotInfoBox::DrawingOnScreen() const { return onScreen_->drawings.load() > 0; }
