// Loading and saving the settings record through IniFile.
#include <memory>

#include "actions/watcher_status.h"
#include "platform/desktop.h"
#include "settings/proc.h"
#include "settings/settings.h"

namespace {
// Replaces IniFile when it is not open on the settings file or the file has vanished; the new
// store writes the default file. It is made outside the lock: when the file cannot be created
// its message box waits for the user, and threads that only read the settings must not wait
// with it. IniFile is swapped, never left empty, so holders of the lock always find a store.
void ReopenIniFileIfGone() {
  const std::string path = SettingsFilePath();
  {
    std::lock_guard<std::recursive_mutex> hold(SettingsLock());
    if (IniFile && IniFile->FileName == path && IsReadableFile(path)) return;
  }
  std::unique_ptr<TMyIniFile> store = std::make_unique<TMyIniFile>(path);
  TheDesktop().Sleep(10);
  std::lock_guard<std::recursive_mutex> hold(SettingsLock());
  IniFile.swap(store);
}  // the replaced store is released here, after the lock
}  // namespace

void LoadSettings() {
  ReopenIniFileIfGone();
  std::string lang;
  {
    // Held for the whole read so no other thread replaces IniFile or sees a half-filled record.
    std::lock_guard<std::recursive_mutex> hold(SettingsLock());
    TMyIniFile& ini = *IniFile;
    TSettings s;
    s.WinAmpPath = ini.ReadString("Main", "WinAmpPath", "C:\\Program Files\\WinAmp\\");
    s.Lang = ini.ReadString("Main", "Lang", "");
    s.HideProgram = ini.ReadBool("Main", "HideProgram", true);
    s.WarningOnClose = ini.ReadBool("Main", "WarningOnClose", true);
    s.Timer.AutoSavePls = ini.ReadBool("Main", "AutoSavePls", true);
    s.WinampHdr = ini.ReadString("Settings", "WinampHdr", "Winamp v1.x");
    s.ShowWinampStatus = ini.ReadBool("Hot Info", "ShowWinampStatus", true);
    s.ShowInfoOnPlay = ini.ReadBool("Hot Info", "ShowInfoOnPlay", true);
    s.ShowRepeatStatus = ini.ReadBool("Hot Info", "ShowRepeatStatus", true);
    s.ShowShuffleStatus = ini.ReadBool("Hot Info", "ShowShuffleStatus", true);
    s.ShowPrevNextTrackInfo = ini.ReadBool("Hot Info", "ShowPrevNextTrackInfo", true);
    s.RemoteControl.ListenPort = ini.ReadInteger("RemoteControl", "ListenPort", 11111);
    s.RemoteControl.Enabled = ini.ReadBool("RemoteControl", "Enabled", false);
    s.RemoteControl.UserName = ini.ReadString("RemoteControl", "UserName", "Guest");
    s.RemoteControl.Password = ini.ReadString("RemoteControl", "Password", "80417");
    // Spelled so since the first version; section names are found regardless of case.
    s.RemoteControl.TimeOut = ini.ReadInteger("RemoteCOntrol", "TimeOut", 5);
    s.Font.Name = ini.ReadString("Font", "Name", "Comic Sans MS");
    s.Font.Delimiter = ini.ReadString("Font", "Delimiter", ".  ");
    s.Font.Width = ini.ReadInteger("Font", "Width", 15);
    s.Font.Height = ini.ReadInteger("Font", "Height", 70);
    s.Font.Italic = ini.ReadBool("Font", "Italic", false);
    s.Font.StrikeOut = ini.ReadBool("Font", "StrikeOut", false);
    s.Font.Underline = ini.ReadBool("Font", "Underline", true);
    s.Font.Color = ini.ReadInteger("Font", "Color", 255);
    s.Font.Cycle = ini.ReadInteger("Font", "Cycle", 50000);
    s.Timer.AutoSavePlsTime = ini.ReadInteger("Timer", "AutoSavePlsTime", 5);
    s.Timer.MinToAction = ini.ReadInteger("Timer", "MinToAction", 1);
    s.Timer.TimeToAction = ini.ReadString("Timer", "TimeToAction", "00:00");
    s.Timer.Action = ini.ReadInteger("Timer", "Action", 4);
    if (s.Timer.Action < 1 || s.Timer.Action > 20) s.Timer.Action = 4;
    s.Timer.ActionInTimeOn = false;
    s.Timer.ActionAfterTimeOn = false;
    AppSettings = s;
    lang = s.Lang;
  }
  ResetWatchedPlayerStatus();
  LoadLanguage(ProgramFolder() + "Lang\\" + lang);
}

void SaveSettings() {
  ReopenIniFileIfGone();
  std::lock_guard<std::recursive_mutex> hold(SettingsLock());
  TMyIniFile& ini = *IniFile;
  const TSettings& s = AppSettings;
  ini.WriteString("Main", "WinAmpPath", s.WinAmpPath);
  ini.WriteString("Main", "Lang", s.Lang);
  ini.WriteBool("Main", "HideProgram", s.HideProgram);
  ini.WriteBool("Main", "WarningOnClose", s.WarningOnClose);
  ini.WriteBool("Main", "AutoSavePls", s.Timer.AutoSavePls);
  ini.WriteBool("Hot Info", "ShowInfoOnPlay", s.ShowInfoOnPlay);
  ini.WriteBool("Hot Info", "ShowWinampStatus", s.ShowWinampStatus);
  ini.WriteBool("Hot Info", "ShowRepeatStatus", s.ShowRepeatStatus);
  ini.WriteBool("Hot Info", "ShowShuffleStatus", s.ShowShuffleStatus);
  ini.WriteBool("Hot Info", "ShowPrevNextTrackInfo", s.ShowPrevNextTrackInfo);
  ini.WriteBool("RemoteControl", "Enabled", s.RemoteControl.Enabled);
  ini.WriteInteger("RemoteControl", "ListenPort", s.RemoteControl.ListenPort);
  ini.WriteString("RemoteControl", "UserName", s.RemoteControl.UserName);
  ini.WriteString("RemoteControl", "Password", s.RemoteControl.Password);
  ini.WriteString("Font", "Name", s.Font.Name);
  ini.WriteString("Font", "Delimiter", s.Font.Delimiter);
  ini.WriteInteger("Font", "Width", s.Font.Width);
  ini.WriteInteger("Font", "Height", s.Font.Height);
  ini.WriteBool("Font", "Italic", s.Font.Italic);
  ini.WriteBool("Font", "StrikeOut", s.Font.StrikeOut);
  ini.WriteBool("Font", "Underline", s.Font.Underline);
  ini.WriteInteger("Font", "Color", s.Font.Color);
  ini.WriteInteger("Font", "Cycle", s.Font.Cycle);
  ini.WriteInteger("Timer", "AutoSavePlsTime", s.Timer.AutoSavePlsTime);
  ini.WriteInteger("Timer", "MinToAction", s.Timer.MinToAction);
  ini.WriteString("Timer", "TimeToAction", s.Timer.TimeToAction);
  ini.WriteInteger("Timer", "Action", s.Timer.Action);
}
