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
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
  HGDIOBJ old = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, width, height, screen, r.left, r.top, SRCCOPY);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) pixels.push_back(GetPixel(memory, x, y));
  SelectObject(memory, old);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  return pixels;
}

namespace {

// The program's icons by their resource names: in the tests' own resources as well.
const char* const kIconNames[] = {"Main", "Play", "Pause", "Stop"};

// The colour an icon is mostly painted in (each of the four has its own), drawn at tray size
// over a colour none of them uses.
COLORREF MainColour(const char* name) {
  const COLORREF background = RGB(255, 0, 255);
  HICON icon = LoadIconA(GetModuleHandleA(nullptr), name);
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

bool Near(COLORREF a, COLORREF b) {
  return std::abs(GetRValue(a) - GetRValue(b)) < 24 && std::abs(GetGValue(a) - GetGValue(b)) < 24 &&
         std::abs(GetBValue(a) - GetBValue(b)) < 24;
}

}  // namespace

// By the icon's colour in the right end of Wine's taskbar (virtual desktop mode).
std::string TrayIcon() {
  static std::map<std::string, COLORREF> colours = [] {
    std::map<std::string, COLORREF> c;
    for (const char* name : kIconNames) c[name] = MainColour(name);
    return c;
  }();
  HWND taskbar = FindWindowA("Shell_TrayWnd", nullptr);
  RECT r;
  if (!taskbar || !GetWindowRect(taskbar, &r)) return "";
  r.left = std::max(r.left, r.right - 120);
  const Pixels pixels = ScreenPixels(r);
  std::string shown;
  size_t most = 0;
  for (const auto& [name, colour] : colours) {
    size_t count = 0;
    for (COLORREF p : pixels) count += Near(p, colour);
    if (count > most) shown = name, most = count;
  }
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
