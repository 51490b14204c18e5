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
using SetLayeredFn = BOOL(WINAPI*)(HWND, COLORREF, BYTE, DWORD);

constexpr COLORREF kBoxFill = RGB(48, 48, 48);
constexpr COLORREF kBoxBorder = RGB(255, 255, 255);

HFONT InfoFont = nullptr;
HBRUSH InfoBrush = nullptr;
HPEN InfoPen = nullptr;
bool LayeredSupported = false;
SetLayeredFn SetLayered = nullptr;
std::function<bool()> Muted;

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

bool CanFade() { return LayeredSupported && SetLayered != nullptr; }

UINT TextFormat() {
  return DT_NOPREFIX | DT_EXTERNALLEADING | DT_EXPANDTABS | (TheHotInfo.Centered ? DT_CENTER : 0);
}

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
}  // namespace

void InitHotInfo() {
  TTextOutS font = CurrentSettings()->Font;
  char face[255] = {};
  lstrcpynA(face, font.Name.c_str(), sizeof face);  // longer names are cut to 254 characters
  InfoFont = CreateFontA(font.Height, font.Width, 0, 0, FW_DONTCARE, 0, 0, 0, DEFAULT_CHARSET,
                         OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, 0, face);
  InfoBrush = CreateSolidBrush(kBoxFill);
  InfoPen = CreatePen(PS_SOLID, 0, kBoxBorder);
  SetLayered = SystemLibrary::Resident("user32.dll").Function<SetLayeredFn>("SetLayeredWindowAttributes");
  LayeredSupported = SetLayered != nullptr;
}

void FreeHotInfo() {
  if (InfoFont) DeleteObject(InfoFont);
  if (InfoBrush) DeleteObject(InfoBrush);
  if (InfoPen) DeleteObject(InfoPen);
  InfoFont = nullptr;
  InfoBrush = nullptr;
  InfoPen = nullptr;
}

bool HotInfoTransparency() { return CanFade(); }

void SetHotInfoMuted(std::function<bool()> muted) { Muted = std::move(muted); }

void DisplayHotInfo(HWND mainWnd, const std::string& text, int lines) {
  if (text.empty()) return;
  if (Muted && Muted()) return;
  int32_t cycle = CurrentSettings()->Font.Cycle;
  if (ForegroundFillsWorkArea()) {
    DrawInfoOnScreen(text, lines, ClampHotInfoDelay(cycle));
    return;
  }
  if (GetWindowThreadProcessId(mainWnd, nullptr) == GetCurrentThreadId()) {
    ShowInfoWindow(mainWnd, text, cycle);
    return;
  }
  // The display state and its timer belong to the main window's thread.
  RunOnMainThread([mainWnd, text, cycle] { ShowInfoWindow(mainWnd, text, cycle); });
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

void ShowInfoWindow(HWND mainWnd, const std::string& text, int32_t delay) {
  WindowTimer timer(mainWnd);
  if (!BeginHotInfoShow(TheHotInfo, text, delay, CanFade(), timer)) return;

  RECT measured{0, 0, 0, 0};
  int textHeight = 0;
  if (HDC dc = CreateDCA("DISPLAY", nullptr, nullptr, nullptr)) {
    HGDIOBJ oldFont = SelectObject(dc, InfoFont);
    textHeight = DrawTextInto(dc, TheHotInfo.Text, &measured, TextFormat() | DT_CALCRECT);
    SelectObject(dc, oldFont);
    DeleteDC(dc);
  }
  HotInfoRect box = PlaceHotInfoBox(measured.right, textHeight, WorkArea());

  if (SetLayered) SetLayered(mainWnd, 0, static_cast<BYTE>(TheHotInfo.Alpha), LWA_ALPHA);
  SetWindowPos(mainWnd, HWND_TOPMOST, box.left, box.top, box.right - box.left, box.bottom - box.top,
               SWP_NOACTIVATE | SWP_NOSENDCHANGING);
  if (IsWindowVisible(mainWnd))
    InvalidateRect(mainWnd, nullptr, FALSE);
  else
    ShowWindow(mainWnd, SW_SHOWNA);
}

void HotInfoTick(HWND mainWnd) {
  WindowTimer timer(mainWnd);
  if (AdvanceHotInfo(TheHotInfo, CanFade(), timer)) {
    // Stay above top-most windows that came up meanwhile.
    SetWindowPos(mainWnd, HWND_TOPMOST, 0, 0, 0, 0,
                 SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_NOSENDCHANGING);
    if (SetLayered) SetLayered(mainWnd, 0, static_cast<BYTE>(TheHotInfo.Alpha), LWA_ALPHA);
  } else {
    ShowWindow(mainWnd, SW_HIDE);
  }
}

void PaintHotInfo(HWND mainWnd) {
  RECT update;
  if (!GetUpdateRect(mainWnd, &update, FALSE)) return;
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(mainWnd, &ps);
  if (!dc) return;
  HGDIOBJ oldFont = SelectObject(dc, InfoFont);
  HGDIOBJ oldBrush = SelectObject(dc, InfoBrush);
  HGDIOBJ oldPen = SelectObject(dc, InfoPen);
  RECT r;
  GetClientRect(mainWnd, &r);
  Rectangle(dc, 0, 0, r.right, r.bottom);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, static_cast<COLORREF>(CurrentSettings()->Font.Color));
  r.top += hotinfo::kMarginY;
  r.bottom -= hotinfo::kMarginY;
  r.left += hotinfo::kMarginX;
  r.right -= hotinfo::kMarginX;
  DrawTextInto(dc, TheHotInfo.Text, &r, TextFormat());
  SelectObject(dc, oldPen);
  SelectObject(dc, oldBrush);
  SelectObject(dc, oldFont);
  EndPaint(mainWnd, &ps);
}

namespace {
std::mutex onScreenTurn;               // one drawing on the screen at a time
std::atomic<unsigned> onScreenShow{0};  // the newest drawing; older ones give way to it
std::atomic<int> onScreenDrawings{0};

struct OnScreenText {
  std::string text;
  int lines;
  int32_t holdMs;
  LOGFONTA font;
  COLORREF color;
  unsigned show;
};

// Runs on the drawing's own thread, with a font of its own, so shutdown freeing InfoFont
// cannot pull it away mid-drawing.
void DrawOnScreenNow(const OnScreenText& what, const StopSignal& stop) {
  std::lock_guard<std::mutex> turn(onScreenTurn);
  // A newer text came while this one waited, or the program ends.
  if (onScreenShow.load() != what.show || stop.Requested()) return;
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
    while (GetTickCount() - start < static_cast<DWORD>(what.holdMs) && onScreenShow.load() == what.show) {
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

void DrawInfoOnScreen(const std::string& text, int lines, int32_t holdMs) {
  OnScreenText what{text, lines, holdMs, {}, static_cast<COLORREF>(CurrentSettings()->Font.Color),
                    onScreenShow.fetch_add(1) + 1};
  if (!InfoFont || !GetObjectA(InfoFont, sizeof what.font, &what.font)) return;
  ++onScreenDrawings;
  // It touches only its own copy of the text and font and the trivially destroyed state above.
  auto drawing = ProgramThreads().Start("on-screen drawing", [what](const StopSignal& stop) {
    DrawOnScreenNow(what, stop);
    --onScreenDrawings;
  });
  if (!drawing) --onScreenDrawings;  // no thread to be had: this text is not shown
}

bool DrawingInfoOnScreen() { return onScreenDrawings.load() > 0; }
