/*
 * Wraps WSAStartup and WSACleanup; true when that call succeeds.
 */
#include "core/winsock_win.h"

#include <winsock2.h>

bool WinSockInit(bool start) {
  if (!start) return WSACleanup() == 0;
  WSADATA data;
  return WSAStartup(MAKEWORD(2, 0), &data) == 0;
}
