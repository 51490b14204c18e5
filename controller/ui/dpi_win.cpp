/*
 * Scales pixel sizes given for 96 DPI to the screen's DPI.
 */
#include "ui/dpi_win.h"

#include <windows.h>

int ScaleForDpi(int pixels) {
  int dpi = 96;
  if (HDC screen = GetDC(nullptr)) {
    dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
  }
  // For example, 10 pixels at 144 DPI become 15.
  return dpi > 0 ? MulDiv(pixels, dpi, 96) : pixels;
}
