/*
 * Serves the calling thread's window messages. ServeQueued drains the queue without blocking.
 * PumpMessagesUntil alternates that with a check and a wait of at most one slice, and
 * PumpMessagesFor waits out its time with a check that never holds.
 */
#include "message_loop_win.h"

namespace {
constexpr DWORD kSliceMs = 10;

void ServeQueued() {
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
}
}  // namespace

int RunMessageLoop() {
  MSG message;
  BOOL got;
  while ((got = GetMessageA(&message, nullptr, 0, 0)) > 0) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  return got == 0 ? static_cast<int>(message.wParam) : -1;
}

bool PumpMessagesUntil(const std::function<bool()>& done, DWORD milliseconds) {
  DWORD start = GetTickCount();
  for (;;) {
    ServeQueued();
    if (done()) return true;
    // Unsigned subtraction stays right across the tick count's wrap: a start of 0xFFFFFFF0 and a
    // now of 0x10 give 32.
    DWORD elapsed = GetTickCount() - start;
    if (elapsed >= milliseconds) return false;
    DWORD left = milliseconds - elapsed;
    MsgWaitForMultipleObjects(0, nullptr, FALSE, left < kSliceMs ? left : kSliceMs, QS_ALLINPUT);
  }
}

void PumpMessagesFor(DWORD milliseconds) {
  PumpMessagesUntil([] { return false; }, milliseconds);
}
