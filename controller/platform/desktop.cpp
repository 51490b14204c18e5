#include "platform/desktop.h"

#include <atomic>

Desktop& PlatformDesktop();  // desktop_win.cpp / desktop_posix.cpp

namespace {
std::atomic<Desktop*> installed{nullptr};
}

Desktop& TheDesktop() {
  Desktop* d = installed.load();
  return d ? *d : PlatformDesktop();
}

void SetDesktop(Desktop* desktop) { installed.store(desktop); }
