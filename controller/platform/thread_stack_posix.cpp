#include "platform/thread_stack.h"

// A POSIX thread's stack pages become memory only when the thread touches them.
void ReleaseUnusedStack() {}
