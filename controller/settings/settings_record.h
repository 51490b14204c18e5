// The settings record: what the settings file holds, read and written field by field in settings_keys.cpp.
#pragma once
#include <cstdint>
#include <string>

struct TTextOutS {
  std::string Name;
  std::string Delimiter;
  int32_t Width = 0;
  int32_t Height = 0;
  int32_t Color = 0;
  int32_t Cycle = 0;
  bool Italic = false;
  bool StrikeOut = false;
  bool Underline = false;
};

// Web-server settings, section [RemoteControl].
struct TRemoteSettings {
  int32_t ListenPort = 0;
  int32_t TimeOut = 0;
  bool Enabled = false;
  std::string Password;  // base64 text of the password
  std::string UserName;
  std::string AllowedHosts;  // further names of this computer for the web remote, comma-separated
  bool PhonePage = false;    // the phone page "/m" and the JSON API "/api/" are served
};

struct TTimer {
  bool AutoSavePls = false;
  bool ActionInTimeOn = false;
  bool ActionAfterTimeOn = false;
  int32_t AutoSavePlsTime = 0;
  int32_t MinToAction = 0;
  int32_t Action = 0;        // TimerAction 1..20 (20 = the macro file)
  std::string TimeToAction;  // "HH:MM"
};

struct TSettings {
  std::string WinAmpPath;
  std::string WinampHdr;
  std::string Lang;
  bool HideProgram = false;
  bool WarningOnClose = false;
  bool ShowInfoOnPlay = false;
  bool ShowRepeatStatus = false;
  bool ShowShuffleStatus = false;
  bool ShowWinampStatus = false;
  bool ShowPrevNextTrackInfo = false;
  // What the hotkeys and the middle click are, as the file holds them; input_choices.h reads them.
  std::string HotKeyModifier;
  std::string MediaKeys;
  std::string PanelClick;
  TTextOutS Font;
  TRemoteSettings RemoteControl;
  TTimer Timer;
};
