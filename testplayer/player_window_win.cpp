// The player's main window: takes the menu commands and queries, keeps the clock ticking
// and paints the face.
#include "app_win.h"
#include "platform/window_class_win.h"

namespace tp {

namespace {

constexpr UINT_PTR kClockTimer = 1;
constexpr UINT kClockPeriodMs = 100;
constexpr int kFaceWidth = 440;
constexpr int kFaceHeight = 166;

// After every change: the volume byte other processes read and the caption. The face follows
// with the next clock tick (or key): repainting after every message made a controller that
// sends many wait for a whole paint of the face after each one.
void Refresh(App& app) {
  *app.volumeByte = static_cast<uint8_t>(app.model.Volume());
  std::string title = WindowTitle(app);
  if (title != app.shownTitle && SetWindowTextA(app.window, title.c_str())) app.shownTitle = title;
}

void Repaint(App& app) {
  Refresh(app);
  InvalidateRect(app.window, nullptr, FALSE);
}

// Keys on the face, for a person trying the player out.
int CommandOfKey(WPARAM key) {
  switch (key) {
    case 'Z': return command::kPrevious;
    case 'X': return command::kPlay;
    case 'C': return command::kPause;
    case 'V': return command::kStop;
    case 'B': return command::kNext;
    case 'S': return command::kShuffle;
    case 'R': return command::kRepeat;
    case VK_UP: return command::kVolumeUp;
    case VK_DOWN: return command::kVolumeDown;
    case VK_LEFT: return command::kBack5s;
    case VK_RIGHT: return command::kForward5s;
    default: return 0;
  }
}

void Paint(App& app) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(app.window, &ps);
  RECT area;
  GetClientRect(app.window, &area);
  // Drawn off screen first: the face is repainted ten times a second.
  HDC memory = CreateCompatibleDC(dc);
  HBITMAP bitmap = CreateCompatibleBitmap(dc, area.right, area.bottom);
  if (memory && bitmap) {
    HGDIOBJ previous = SelectObject(memory, bitmap);
    PaintFace(app, memory, area);
    BitBlt(dc, 0, 0, area.right, area.bottom, memory, 0, 0, SRCCOPY);
    SelectObject(memory, previous);
  } else {
    PaintFace(app, dc, area);
  }
  if (bitmap) DeleteObject(bitmap);
  if (memory) DeleteDC(memory);
  EndPaint(app.window, &ps);
}

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* app = static_cast<App*>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams);
    app->window = window;
    SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(app));
  }
  auto* app = reinterpret_cast<App*>(GetWindowLongPtrA(window, GWLP_USERDATA));
  if (!app) return DefWindowProcA(window, message, wParam, lParam);

  switch (message) {
    case WM_COMMAND:
      app->journal.WriteMessage("WM_COMMAND", wParam, lParam);
      SyncClock(*app);
      RunCommand(*app, static_cast<int>(wParam));
      Refresh(*app);
      return 0;
    case WM_USER: {
      app->journal.WriteMessage("WM_USER", wParam, lParam);
      SyncClock(*app);
      LRESULT answer = AnswerQuery(*app, wParam, lParam);
      Refresh(*app);
      return answer;
    }
    case WM_KEYDOWN:
      if (int id = CommandOfKey(wParam)) {
        SyncClock(*app);
        RunCommand(*app, id);
        Repaint(*app);
        return 0;
      }
      break;
    case WM_TIMER:
      if (wParam != kClockTimer) break;
      SyncClock(*app);
      Repaint(*app);
      return 0;
    case WM_SYSCOMMAND:
      if (app->plugins.Configure(static_cast<UINT>(wParam))) return 0;
      break;
    case WM_ERASEBKGND:
      return 1;
    case WM_PAINT:
      Paint(*app);
      return 0;
    case WM_CLOSE:
      // Plug-ins say goodbye while the window they were given still exists.
      app->plugins.QuitAll();
      DestroyWindow(window);
      return 0;
    case WM_DESTROY:
      KillTimer(window, kClockTimer);
      PostQuitMessage(0);
      return 0;
    default:
      break;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

bool CreatePlayerWindow(App& app, HINSTANCE instance) {
  WindowClassArgs windowClass;
  windowClass.name = app.options.windowClass.c_str();
  windowClass.procedure = WindowProc;
  windowClass.instance = instance;
  windowClass.icon = LoadIcon(nullptr, IDI_APPLICATION);
  windowClass.cursor = LoadCursor(nullptr, IDC_ARROW);
  if (!RegisterWindowClass(windowClass)) return false;

  DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
  RECT frame{0, 0, kFaceWidth, kFaceHeight};
  AdjustWindowRect(&frame, style, FALSE);
  HWND window = CreateWindowExA(0, app.options.windowClass.c_str(), "Test Player", style, CW_USEDEFAULT, CW_USEDEFAULT,
                                frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr, instance, &app);
  if (!window) return false;
  if (!SetTimer(window, kClockTimer, kClockPeriodMs, nullptr)) {
    DestroyWindow(window);
    return false;
  }
  Refresh(app);
  return true;
}

}  // namespace tp
