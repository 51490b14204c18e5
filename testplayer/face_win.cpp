// The player's face: what it plays, where, how loud, and in which modes.
#include <cstdio>

#include "app_win.h"
#include "platform/window_class_win.h"

namespace tp {

namespace {

// The face's colours: the background, the empty part of each bar, and the text colours. kText,
// kPaused and kStopped also colour the status word and the progress bar.
const COLORREF kBackground = RGB(24, 28, 38);
const COLORREF kPanel = RGB(44, 50, 64);
const COLORREF kText = RGB(0, 226, 96);
const COLORREF kDim = RGB(150, 160, 176);
const COLORREF kPaused = RGB(240, 210, 60);
const COLORREF kStopped = RGB(230, 90, 80);

// Each Fill makes and deletes its own brush, so no brush outlives the call.
struct Painter {
  HDC dc;
  void Fill(int x, int y, int width, int height, COLORREF colour) const {
    RECT box{x, y, x + width, y + height};
    HBRUSH brush = CreateSolidBrush(colour);
    FillRect(dc, &box, brush);
    DeleteObject(brush);
  }
  void Text(int x, int y, int width, const std::string& text, COLORREF colour) const {
    // Text boxes are 24 pixels high and clipped to `width`. DT_END_ELLIPSIS shortens long titles,
    // and DT_NOPREFIX shows '&' as written.
    RECT box{x, y, x + width, y + 24};
    SetTextColor(dc, colour);
    DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &box, DT_LEFT | DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX);
  }
  // A bar `width` wide, filled to `part` of `whole`.
  void Bar(int x, int y, int width, long long part, long long whole, COLORREF colour) const {
    Fill(x, y, width, 6, kPanel);
    // The filled part is width*min(part, whole)/whole; for example, 90 s of 180 s on a 300-pixel
    // bar fills 150 pixels. When part or whole is 0 or less, only the empty panel shows.
    if (whole > 0 && part > 0) Fill(x, y, static_cast<int>(width * (part < whole ? part : whole) / whole), 6, colour);
  }
};

// A negative length marks a stream, which has no length to show.
std::string Length(int seconds) { return seconds < 0 ? "stream" : FormatClock(seconds * 1000LL); }

// A few bouncing bars: enough to see that the "visualisation" runs with the music.
void PaintVisualisation(const Painter& paint, int x, int y, bool moving) {
  // The phase steps every 90 ms of the tick count; when not moving, every bar is 2 pixels high.
  DWORD phase = moving ? GetTickCount() / 90 : 0;
  for (int bar = 0; bar < 10; ++bar) {
    // Heights run from 3 to 21 pixels and are aligned to the bottom at y+22. The bars are 7 wide
    // on a 9-pixel pitch, so ten take 88 pixels.
    int height = moving ? 3 + static_cast<int>((phase * (bar + 3) + bar * 7) % 19) : 2;
    paint.Fill(x + bar * 9, y + 22 - height, 7, height, RGB(60 + bar * 18, 200 - bar * 10, 255));
  }
}

}  // namespace

// Division drops the part of a second, so 125999 ms shows "02:05". Minutes do not wrap at 60, so
// 3725000 ms shows "62:05".
std::string FormatClock(long long milliseconds) {
  long long seconds = milliseconds / 1000;
  char text[32];
  std::snprintf(text, sizeof text, "%02lld:%02lld", seconds / 60, seconds % 60);
  return text;
}

// The caption numbers entries from 1, as the face does; an empty playlist gives the bare name.
std::string WindowTitle(const App& app) {
  const Track* track = app.model.Current();
  if (!track) return "Test Player";
  return std::to_string(app.model.Index() + 1) + ". " + track->title + " - Test Player";
}

// Paints everything from the model and App on each call. The two fonts are made per paint and
// deleted only after the earlier font is selected back into the DC.
void PaintFace(const App& app, HDC dc, const RECT& area) {
  const PlayerModel& model = app.model;
  Painter paint{dc};
  paint.Fill(area.left, area.top, area.right - area.left, area.bottom - area.top, kBackground);
  SetBkMode(dc, TRANSPARENT);
  // This leaves a 12-pixel margin on each side.
  int width = area.right - area.left - 24;

  // Negative heights ask for the character height in pixels.
  HFONT big = CreateFontA(-17, 0, 0, 0, FW_BOLD, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "Tahoma");
  HFONT small = CreateFontA(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "Tahoma");
  HGDIOBJ previous = SelectObject(dc, big);

  const Track* track = model.Current();
  if (track)
    paint.Text(12, 10, width, std::to_string(model.Index() + 1) + "/" + std::to_string(model.Count()) + "  " + track->title, kText);
  else
    paint.Text(12, 10, width, "Playlist is empty", kDim);

  const char* status = "STOPPED";
  COLORREF statusColour = kStopped;
  // Any status other than Playing or Paused keeps "STOPPED" in kStopped.
  if (model.Status() == PlayStatus::Playing) status = "PLAYING", statusColour = kText;
  if (model.Status() == PlayStatus::Paused) status = "PAUSED", statusColour = kPaused;
  paint.Text(12, 38, 110, status, statusColour);
  // PositionMs is -1 when stopped; both the clock and the bar show that as 0.
  long long position = model.PositionMs() < 0 ? 0 : model.PositionMs();
  if (track) paint.Text(120, 38, 180, FormatClock(position) + " / " + Length(track->lengthSeconds), kText);
  if (app.visualisation) PaintVisualisation(paint, area.right - 104, 36, model.Status() == PlayStatus::Playing);
  // A stream's whole is negative, so only the empty panel is drawn.
  if (track) paint.Bar(12, 66, width, position, track->lengthSeconds * 1000LL, statusColour);

  SelectObject(dc, small);
  int volume = model.Volume();
  // The percentage rounds to nearest: volume 200 gives (20000+127)/255 = 78%.
  paint.Text(12, 80, 170, "Volume " + std::to_string(volume) + "/255 (" + std::to_string((volume * 100 + 127) / 255) + "%)", kText);
  // The bar starts at x 180 and ends at 180 + width - 168 = 12 + width, the same right edge as the
  // lines above.
  paint.Bar(180, 86, width - 168, volume, kMaxVolume, kText);
  std::string modes = std::string("Shuffle ") + (model.Shuffle() ? "on" : "off") + "    Repeat " +
                      (model.Repeat() ? "on" : "off");
  if (model.StopAfterCurrent()) modes += "    Stop after current";
  if (model.FadingOut()) modes += "    Fading out";
  paint.Text(12, 100, width, modes, kText);
  paint.Text(12, 120, width, app.notice, kDim);
  paint.Text(12, 140, width,
             "Class \"" + app.options.windowClass + "\"    Plug-ins " + std::to_string(app.plugins.Count()) +
                 (app.journal.IsOpen() ? "    Journal on" : ""),
             kDim);

  // The earlier font goes back into the DC before the two new fonts are deleted.
  SelectObject(dc, previous);
  DeleteObject(big);
  DeleteObject(small);
}

// Describes the current entry in a window that is made on first use, or again when it no longer
// exists; otherwise only its text is replaced.
void ShowFileInfo(App& app) {
  const Track* track = app.model.Current();
  std::string text = "No file";
  if (track)
    text = "Entry " + std::to_string(app.model.Index() + 1) + " of " + std::to_string(app.model.Count()) +
           "\r\nTitle: " + track->title + "\r\nFile: " + track->file + "\r\nLength: " + Length(track->lengthSeconds);
  // A modeless window, so that the sender of the command has its answer at once; the text
  // sits in a static child, the window's own text is its caption.
  const char* kInfoClass = "Test Player File Info";
  if (!IsWindow(app.infoWindow)) {
    HINSTANCE instance = GetModuleHandleA(nullptr);
    WindowClassArgs info;
    info.name = kInfoClass;
    info.instance = instance;
    info.cursor = LoadCursor(nullptr, IDC_ARROW);
    // The system colour index plus 1 is how a window class takes a system colour as its brush.
    info.background = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    RegisterWindowClass(info);
    RECT face;
    GetWindowRect(app.window, &face);
    // The window sits 20 pixels in from the player's left edge and just below it, and the player
    // window owns it.
    app.infoWindow = CreateWindowExA(WS_EX_TOOLWINDOW, kInfoClass, "File info", WS_POPUP | WS_CAPTION | WS_SYSMENU,
                                     face.left + 20, face.bottom + 4, 460, 120, app.window, nullptr, instance, nullptr);
    HWND body = app.infoWindow ? CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX,
                                                 8, 6, 436, 80, app.infoWindow, nullptr, instance, nullptr)
                               : nullptr;
    // If either window fails, both are removed, so the next call starts over.
    if (!body) {
      if (app.infoWindow) DestroyWindow(app.infoWindow);
      app.infoWindow = nullptr;
      app.notice = "Could not open the file information window";
      return;
    }
    SendMessageA(body, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
  }
  // The static is the info window's only child, so GW_CHILD finds it.
  SetWindowTextA(GetWindow(app.infoWindow, GW_CHILD), text.c_str());
  // SW_SHOWNOACTIVATE shows the window without taking the focus from the player.
  ShowWindow(app.infoWindow, SW_SHOWNOACTIVATE);
  app.notice = "File info shown";
}

}  // namespace tp
