/*
 * Holds the default settings file as a fixed table of lines and writes it out to create or replace
 * that file. Each entry carries its own CR LF except the last, so writing the entries in order
 * reproduces the file exactly. The remote login check reads this same table for the template's
 * user name and password, so those values must stay in its [RemoteControl] section.
 */
#include "settings/default_ini.h"

#include <string>

#include "platform/files.h"
#include "settings/settings.h"

// The list fills all kIniTemplateLines slots (62). A shorter list would leave null pointers at the
// end, and both loops over this table turn each entry into a std::string.
const char* const IniTemplate[kIniTemplateLines] = {
    "[Main]\r\n",
    "WinAmpPath=\r\n",
    "HideProgram=True\r\n",
    "WarningOnClose=True\r\n",
    "AutoSavePls=True\r\n",
    "Lang=RusLang.lng\r\n",
    "\r\n",
    "[Settings]\r\n",
    "WinampHdr=\"Winamp v1.x\"\r\n",
    "\r\n",
    "[Hot Info]\r\n",
    "ShowWinampStatus=True\r\n",
    "ShowInfoOnPlay=True\r\n",
    "ShowShuffleStatus=True\r\n",
    "ShowRepeatStatus=True\r\n",
    "ShowPrevNextTrackInfo=True\r\n",
    "\r\n",
    "[RemoteControl]\r\n",
    "Enabled=False\r\n",
    "ListenPort=80\r\n",
    "UserName=QLUser\r\n",
    "Password=Uy9k\r\n",
    "TimeOut=5\r\n",
    "\r\n",
    "[Font]\r\n",
    "Name=\"Comic Sans MS\"\r\n",
    "Delimiter=\" - \"\r\n",
    "Width=0\r\n",
    "Height=32\r\n",
    "StrikeOut=False\r\n",
    "Underline=False\r\n",
    "Italic=False\r\n",
    "Color=255\r\n",
    "Cycle=2000\r\n",
    "\r\n",
    "[Timer]\r\n",
    "AutoSavePlsTime=1\r\n",
    "MinToAction=1\r\n",
    "TimeToAction=00:00\r\n",
    "Action=4\r\n",
    "\r\n",
    ";Avialable Action\r\n",
    ";1=Play Track\r\n",
    ";2=Previous Track\r\n",
    ";3=Pause Track\r\n",
    ";4=Stop Track\r\n",
    ";5=Next Track\r\n",
    ";6=Close WinAmp\r\n",
    ";7=Restart WinAmp\r\n",
    ";8=Fade Out And Stop Track\r\n",
    ";9=Stop After Current Track\r\n",
    ";10=Show Track Info\r\n",
    ";11=Run Plug-in\r\n",
    ";12=On/Off Shuffle\r\n",
    ";13=On/Off Repeat\r\n",
    ";14=Add Track To BookMark\r\n",
    ";15=Play Audio CD\r\n",
    ";16=Run WinAmp\r\n",
    ";17=\"Hot\" track Info\r\n",
    ";18=Volume UP\r\n",
    ";19=Volume Down\r\n",
    ";20=Execute Macros",
};

// The default [Timer] Action=4 is the same value that TimerActionText falls back to for an action
// out of range.
SettingsFileOutcome GenerateIniFile(const std::string& path) {
  NewFile file(path);
  // Nothing is written when the file cannot be created or replaced, for example a read-only folder
  // or a file another program holds open.
  if (!file.IsOpen()) return SettingsFileOutcome::CannotCreate;
  // One write per line; a short write leaves a shorter file, as a full disk would.
  for (const char* line : IniTemplate) file.Write(line);
  // Reports Ready once the file is open, whatever the individual writes returned.
  return SettingsFileOutcome::Ready;
}
