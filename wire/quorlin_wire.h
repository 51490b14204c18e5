/* What crosses process boundaries to and from Quorlin's main window: its class and title, and
   the messages other processes and the system post to it. Plain C, read by the controller, the
   hook library, the launcher plug-in and the tests alike. */
#ifndef QUORLIN_WIRE_H
#define QUORLIN_WIRE_H

/* Class name and title of the main window; also the name of the single-instance mutex. */
#define QUORLIN_WINDOW_CLASS "Quorlin"
#define QUORLIN_WINDOW_TITLE "Quorlin"

/* WM_USER is 0x400 on every Windows version. */
#define QUORLIN_WM_USER 0x400
/* The tray icon's notifications: lParam is the mouse message. */
#define WM_TRAYICON (QUORLIN_WM_USER + 1) /* 1025 */
/* Run an action: wParam's low byte the index, lParam's low byte the set (0 keys, 1 mouse). */
#define WM_EXECACTION (QUORLIN_WM_USER + 13) /* 1037 */
/* Wake-up for calls queued for the main thread. Carries nothing: the queue is the main
   window's own, so a message from another process can at most make it look at that queue. */
#define WM_MAINTHREADCALL (QUORLIN_WM_USER + 21) /* 1045 */
/* Socket notifications: wParam the socket, lParam the event and error. */
#define WM_SOCKETEVENT (QUORLIN_WM_USER + 100) /* 1124 */

/* What the hook procedures are to take, as a property of the main window: they run in every
   process that receives input, and read it there when a key or click might be theirs. Absent or
   0 means the Windows-key hotkeys and the middle click anywhere. */
#define QUORLIN_HOOK_MODE_PROP "QuorlinHookMode"
/* The hotkeys are system hotkeys registered on the main window (or off): pass every key. */
#define QUORLIN_HOOK_KEYS_ELSEWHERE 0x1
/* Take a middle click only while Ctrl is held. */
#define QUORLIN_HOOK_CLICK_WITH_CTRL 0x2
/* Pass every middle click (the tray icon's own notification opens the panel, or nothing does). */
#define QUORLIN_HOOK_CLICK_ELSEWHERE 0x4

#endif
