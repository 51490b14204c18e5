/* Identifiers of the tray menu's commands and of the dialogs' controls.
   Plain defines: read by the resource compiler and by the program alike. */
#ifndef QUORLIN_RESOURCE_IDS_H
#define QUORLIN_RESOURCE_IDS_H

/* Tray menu commands ("TrayMenu"). */
#define IDM_HIDE_PROGRAM 2
#define IDM_HOTKEYS 4
#define IDM_ABOUT 5
#define IDM_CLOSE 6
/* Added at the top of the menu only while no middle click opens the panel. */
#define IDM_OPEN_PANEL 8
#define IDM_SETTINGS 101
#define IDM_GENERATE_INI 102
#define IDM_ACTION_IN_TIME 103
#define IDM_ACTION_AFTER_TIME 104
/* Timer action choices: 201 is the macro file (timer action 20), 202 to 220 are timer
   actions 1 to 19. */
#define IDM_TIMER_MACROS 201
#define IDM_TIMER_ACTION_FIRST 202
#define IDM_TIMER_ACTION_LAST 220

/* Labels are static texts without an identifier; the program finds them by their text. */
#define IDC_LABEL (-1)

/* "SettingsDlg" */
#define IDC_GB_MAIN 101
#define IDC_WINAMP_PATH 102
#define IDC_BROWSE_WINAMP 103
#define IDC_HIDE_PROGRAM 104
#define IDC_GB_HOT_INFO 105
#define IDC_WARNING_ON_CLOSE 106
#define IDC_SHOW_WINAMP_STATUS 107
#define IDC_SHOW_INFO_ON_PLAY 108
#define IDC_SHOW_SHUFFLE_STATUS 109
#define IDC_SHOW_REPEAT_STATUS 110
#define IDC_SHOW_PREV_NEXT_INFO 111
#define IDC_GB_FONT 112
#define IDC_FONT_NAME 113
#define IDC_FONT_DELIMITER 114
#define IDC_FONT_WIDTH 115
#define IDC_FONT_HEIGHT 116
#define IDC_FONT_COLOR 117
#define IDC_FONT_CYCLE 118
#define IDC_GB_TIMER 119
#define IDC_MIN_TO_ACTION 120
#define IDC_TIME_TO_ACTION 121
#define IDC_TIMER_ACTION 122
#define IDC_AUTOSAVE_PLS 123
#define IDC_GB_REMOTE 124
#define IDC_AUTOSAVE_PLS_TIME 125
#define IDC_SELECT_FONT 126
#define IDC_FONT_DEFAULT 127
#define IDC_RC_ENABLED 128
#define IDC_RC_PORT 129
#define IDC_RC_USER 130
#define IDC_RC_PASSWORD 131
/* The hotkeys and the middle click: what the hotkeys are held with, the media keys, and what
   opens the hot button panel. */
#define IDC_HOTKEY_MODIFIER 132
#define IDC_MEDIA_KEYS 133
#define IDC_PANEL_CLICK 134
/* The language list, OK and Cancel, and the colour chooser's button. */
#define IDC_LANGUAGE_LABEL 171
#define IDC_LANGUAGE 172
#define IDC_SETTINGS_OK 173
#define IDC_SETTINGS_CANCEL 174
#define IDC_CHOOSE_COLOUR 175

/* "AboutDlg" */
#define IDC_ABOUT_GROUP 152
#define IDC_ABOUT_EMAIL 153
#define IDC_ABOUT_WEB 154
#define IDC_ABOUT_TEXT 155

#endif
