/*
 * Reads the screen to tell which of the program's icons the tray shows, and to keep screenshots.
 * Each icon from this executable's resources is drawn once to find its main colour. The right end
 * of the taskbar is read in one grab, and the icon whose colour covers the most pixels there is
 * taken as shown.
 */
#include "support/screen.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <map>

#include "support/wine_support.h"

namespace wt {

Pixels ScreenPixels(const RECT& r) {
  const int width = r.right - r.left, height = r.bottom - r.top;
  Pixels pixels;
  if (width <= 0 || height <= 0) return pixels;
  // One read of the whole rectangle: a pixel at a time would cost a watched program its share
  // of the machine.
  BITMAPINFO info{};
  // The negative height makes the section top-down, so rows come in screen order from the
  // top-left. At 32 bits each pixel is 4 bytes and rows need no padding.
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (bitmap && bits) {
    HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width, height, screen, r.left, r.top, SRCCOPY);
    // GDI may batch the copy; flushing ensures the bits are written before they are read through
    // the pointer.
    GdiFlush();
    const auto* pixel = static_cast<const BYTE*>(bits);  // blue, green, red, unused
    pixels.reserve(static_cast<size_t>(width) * height);
    for (int i = 0; i < width * height; ++i, pixel += 4) pixels.push_back(RGB(pixel[2], pixel[1], pixel[0]));
    // The old bitmap is selected back first, because a bitmap still selected into a DC cannot be
    // deleted.
    SelectObject(memory, old);
  }
  if (bitmap) DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  return pixels;
}

COLORREF MainColourOf(HICON icon) {
  // The cell is filled with magenta first, so pixels the icon leaves transparent can be told apart
  // and skipped.
  const COLORREF background = RGB(255, 0, 255);
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, 16, 16);
  HGDIOBJ old = SelectObject(memory, bitmap);
  RECT all{0, 0, 16, 16};
  HBRUSH brush = CreateSolidBrush(background);
  FillRect(memory, &all, brush);
  DeleteObject(brush);
  DrawIconEx(memory, 0, 0, icon, 16, 16, 0, nullptr, DI_NORMAL);
  std::map<COLORREF, int> counts;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x)
      if (COLORREF c = GetPixel(memory, x, y); c != background) ++counts[c];
  SelectObject(memory, old);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  COLORREF best = background;
  int most = 0;
  for (const auto& [colour, count] : counts)
    if (count > most) best = colour, most = count;
  return best;
}

size_t CountNear(const Pixels& pixels, COLORREF colour) {
  size_t count = 0;
  for (COLORREF p : pixels)
    count += std::abs(GetRValue(p) - GetRValue(colour)) < 24 && std::abs(GetGValue(p) - GetGValue(colour)) < 24 &&
             std::abs(GetBValue(p) - GetBValue(colour)) < 24;
  return count;
}

Pixels TrayEndPixels() {
  HWND taskbar = FindWindowA("Shell_TrayWnd", nullptr);
  RECT r;
  if (!taskbar || !GetWindowRect(taskbar, &r)) return Pixels();
  // Only the last 120 pixels are kept: for a taskbar spanning 0 to 800 that is 680 to 800. A
  // narrower taskbar is kept whole.
  r.left = std::max(r.left, r.right - 120);
  return ScreenPixels(r);
}

namespace {

// The program's icons by their resource names: in the tests' own resources as well.
const char* const kIconNames[] = {"Main", "Play", "Pause", "Stop"};

// The colour an icon is mostly painted in (each of the four has its own).
COLORREF MainColour(const char* name) { return MainColourOf(LoadIconA(GetModuleHandleA(nullptr), name)); }

}  // namespace

// By the icon's colour in the right end of Wine's taskbar (virtual desktop mode).
std::string TrayIcon() {
  // The colours are computed once, on the first call, and reused by every later poll.
  static std::map<std::string, COLORREF> colours = [] {
    std::map<std::string, COLORREF> c;
    for (const char* name : kIconNames) c[name] = MainColour(name);
    return c;
  }();
  const Pixels pixels = TrayEndPixels();
  std::string shown;
  size_t most = 0;
  for (const auto& [name, colour] : colours) {
    const size_t count = CountNear(pixels, colour);
    if (count > most) shown = name, most = count;
  }
  // Fewer than 10 matching pixels count as no icon, so a few stray pixels of a similar colour name
  // nothing. Ties go to the name first in alphabetical order.
  return most >= 10 ? shown : "";
}

bool TrayShows(const std::string& icon, DWORD milliseconds) {
  DWORD start = GetTickCount();
  bool shown = WaitFor([&] { return TrayIcon() == icon; }, milliseconds);
  std::cout << "[ tray ] " << icon << (shown ? " after " : " not within ") << GetTickCount() - start << " ms\n";
  return shown;
}

void Shot(const char* what) {
  const char* base = std::getenv("QUORLIN_SHOT");
  if (!base) return;
  RECT screen{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  const Pixels pixels = ScreenPixels(screen);
  const int width = screen.right, height = screen.bottom;
  BITMAPFILEHEADER file{};
  BITMAPINFOHEADER info{};
  info.biSize = sizeof info;
  info.biWidth = width;
  info.biHeight = -height;
  info.biPlanes = 1;
  info.biBitCount = 24;
  // BMP rows are padded to a multiple of 4 bytes: a width of 1366 gives 4098 bytes, padded to
  // 4100.
  const int stride = (width * 3 + 3) & ~3;
  file.bfType = 0x4D42;
  file.bfOffBits = sizeof file + sizeof info;
  file.bfSize = file.bfOffBits + stride * height;
  std::string bytes(reinterpret_cast<char*>(&file), sizeof file);
  bytes.append(reinterpret_cast<char*>(&info), sizeof info);
  for (int y = 0; y < height; ++y) {
    std::string row(stride, '\0');
    for (int x = 0; x < width; ++x) {
      COLORREF c = pixels[y * width + x];
      row[x * 3] = static_cast<char>(GetBValue(c));
      row[x * 3 + 1] = static_cast<char>(GetGValue(c));
      row[x * 3 + 2] = static_cast<char>(GetRValue(c));
    }
    bytes += row;
  }
  HANDLE out = CreateFileA((std::string(base) + "-" + what + ".bmp").c_str(), GENERIC_WRITE, 0, nullptr,
                           CREATE_ALWAYS, 0, nullptr);
  DWORD written = 0;
  WriteFile(out, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  CloseHandle(out);
}

}  // namespace wt
