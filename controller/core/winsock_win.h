#pragma once

// Starts (version 2.0) or cleans up the socket library; the start's success.
bool WinSockInit(bool start);
