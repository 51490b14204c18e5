// The language texts record.
#pragma once
#include <cstdint>
#include <string>

// Language texts. Every field is named after its key in the language file; the initialisers
// are the built-in English texts.
struct TLangMenu {
  // The texts from M_Close down are met by ForEachLangText section by section in field order, so a
  // field's place in this record sets when the visitor reaches it.
  std::string M_Close = "Close";
  std::string M_About = "About";
  std::string M_HotKeys = "HotKeys";
  std::string M_Timer = "Timer";
  std::string M_Action = "Actions";
  std::string M_ActionIT = "Action in time";
  std::string M_ActionAT = "Action after time";
  // MenuActionText(menu, 1) returns this text, and TimerActionText returns it for Timer.Action 20,
  // the one action number that runs the macro file.
  std::string M_Action1 = "Macros";
  // M_Action2 to M_Action20 sit one above the timer's action numbers: TimerActionText(menu, 1)
  // gives M_Action2, and Timer.Action 19 gives M_Action20.
  std::string M_Action2 = "Play Track";
  std::string M_Action3 = "Previous Track";
  std::string M_Action4 = "Pause Track";
  // TimerActionText falls back to this text for any action outside 1..20. It is also the text of
  // the default Timer.Action 4, which maps to M_Action5 (4 + 1). LoadSettings turns an
  // out-of-range action into 4, so a file with a bad action shows Stop Track either way.
  std::string M_Action5 = "Stop Track";
  std::string M_Action6 = "Next Track";
  std::string M_Action7 = "Close Winamp";
  std::string M_Action8 = "Restart Winamp";
  std::string M_Action9 = "Fade Out And Stop Track";
  std::string M_Action10 = "Stop After Current Track";
  std::string M_Action11 = "Show Track Info";
  std::string M_Action12 = "Run Plug-in";
  std::string M_Action13 = "On/Off Shuffle";
  std::string M_Action14 = "On/Off Repeat";
  std::string M_Action15 = "Add Track To BookMark";
  std::string M_Action16 = "Play Audio CD";
  std::string M_Action17 = "Run Winamp";
  std::string M_Action18 = "\"Hot\" track Info";
  std::string M_Action19 = "Volume UP";
  std::string M_Action20 = "Volume Down";
  std::string M_Settings = "Settings";
  std::string M_GenINI = "Generate INI file";
  std::string M_RCTRL = "Remote Control";
  std::string M_HFP = "Hide from process";
  // The tray menu item that opens the hot button panel when no middle click does.
  std::string M_Panel = "Hot Button Panel";
};

struct TLangHotKey {
  std::string Caption = "Quorlin HotKeys";
  // Its closing "Window Key +" matches the default HotKeyModifier "Win". GBTextKeys and KeysOff
  // cover the cases of another modifier and of none.
  std::string GBText = "Hot Keys : Use Window Key +";
  // HotKey1 to HotKey19 have the same words as M_Action2 to M_Action20. HotKey20 to HotKey22 have
  // no action of their own in that list, though HotKey22 names the macros of M_Action1.
  std::string HotKey1 = "Play Track";
  std::string HotKey2 = "Previous Track";
  std::string HotKey3 = "Pause Track";
  std::string HotKey4 = "Stop Track";
  std::string HotKey5 = "Next Track";
  std::string HotKey6 = "Close Winamp";
  std::string HotKey7 = "Restart Winamp";
  std::string HotKey8 = "Fade Out And Stop Track";
  std::string HotKey9 = "Stop After Current Track";
  std::string HotKey10 = "Show Track Info";
  std::string HotKey11 = "Run Plug-in";
  std::string HotKey12 = "On/Off Shuffle";
  std::string HotKey13 = "On/Off Repeat";
  std::string HotKey14 = "Add Track To Bookmark";
  std::string HotKey15 = "Play Audio CD";
  std::string HotKey16 = "Run Winamp";
  std::string HotKey17 = "\"Hot\" track info";
  std::string HotKey18 = "Volume UP";
  std::string HotKey19 = "Volume Down";
  std::string HotKey20 = "Forward 5 sec.";
  std::string HotKey21 = "Backward 5 sec.";
  std::string HotKey22 = "Execute Macros";
  // The help's first line with a registered modifier ("Hot Keys : Ctrl+Alt +"), and with none.
  std::string GBTextKeys = "Hot Keys :";
  std::string KeysOff = "Hot Keys : Off";
  // After a key another program holds, in the help.
  std::string NotRegistered = "(not registered: another program holds it)";
  // The box of keys not registered and of settings not understood.
  std::string KeysHeld = "Another program holds these keys, so these actions have no hotkey:";
  std::string KeysAdvice = "Choose another modifier in the settings, or close the program that holds the keys.";
  // This names the settings file that SettingsStore::FilePath builds, the program folder plus
  // "Quorlin.ini", so a translation keeps that file name as it is.
  std::string UnknownValue = "Quorlin.ini holds a value Quorlin does not know; the default is used:";
  // The media keys' names.
  std::string MediaPlayPause = "Play/Pause key";
  std::string MediaStop = "Stop key";
  std::string MediaNext = "Next Track key";
  std::string MediaPrev = "Previous Track key";
};

struct TLangSettings {
  std::string Caption = "Quorlin Settings";
  std::string GBMain = "Main Settings";
  std::string GBHotInfo = "Hot Info Settings";
  std::string GBFont = "Font Settings";
  std::string GBTimer = "Timer Settings";
  // Labels the WinAmpPath setting, whose default "C:\Program Files\WinAmp\" ends with its
  // separator. PlayerWhere in TLangOther sends the user back to this label by its words.
  std::string WPath = "Winamp Path :";
  std::string HPrg = "Hide Program (Not work in Win NT)";
  std::string WMessage = "Warning  Message on Close";
  std::string AutoSave = "AutoSave Playlist";
  std::string SWStatus = "Show Winamp Status";
  std::string SSStatus = "Show Shuffle Status";
  std::string SPNTInfo = "Show Prev/Next Track Info";
  std::string SPInfo = "Show Info on Play";
  std::string SRStatus = "Show Repeat Status";
  std::string FName = "Name :";
  std::string FColor = "Color :";
  std::string FWidth = "Width :";
  std::string FHeight = "Height :";
  std::string BtnSelFont = "Select Font";
  std::string BtnDefault = "Set Default";
  std::string FDelimiter = "Delimiter :";
  std::string FCycle = "Cycle :";
  // Labels Timer.MinToAction (default 1). TAITime labels Timer.TimeToAction in the HH:MM form of
  // its default "00:00", and TASPList labels Timer.AutoSavePlsTime (default 5).
  std::string TAATime = "Action after time (Minutes)";
  std::string TAITime = "Action in time (HH:MM)";
  std::string TASPList = "AutoSave playlist time (Minutes)";
  std::string TAction = "Action :";
  std::string GBRC = "Remote Control";
  // RCPort, RCUser, RCPass and RCEnabled label the RemoteControl keys ListenPort (default 11111),
  // UserName, Password and Enabled (default False).
  std::string RCPort = "Listen Port";
  std::string RCUser = "UserName";
  std::string RCPass = "Password";
  std::string RCEnabled = "Enabled";
  std::string MediaKeys = "Media keys";
  std::string LKeys = "Keys :";
  std::string LPanel = "Panel :";
  // Labels the list that LanguageChoices builds. Its first entry is kBuiltInLanguageName with an
  // empty File, which is also the Lang setting's default.
  std::string Language = "Language :";
  std::string BtnOK = "OK";
  std::string BtnCancel = "Cancel";
  std::string BtnColour = "Colour...";
};

struct TLangError {
  std::string ErrorInitRC = "Cannot INIT RemoteControl";
  std::string recvFailed = "recv FAILED";
  std::string NotFindHandle = "Cannot find Winamp handle";
  std::string ErrorCreateIni = "Cannot create INI file !!!";
  std::string CannotFoundMacrosFile = "Cannot found macros file";
  std::string CannotCreateTrayIcon = "Cannot create trayicon";
  std::string CannotCreateMenu = "Cannot create main menu";
  std::string CannotHideApp = "Cannot hide App";
  std::string CannotRegisterClass = "Cannot register main class";
  std::string CannotCreateMainWindow = "Cannot creat main window";
  std::string CannotGetTimeForAction1 = "Error on getting time for action";
  std::string CannotGetTimeForAction2 = "Please check settings file";
  std::string AlreadyExecute = "Program already execute";
  std::string CanotLoadLibrary = "Cannot load library";
};

struct TLangOther {
  std::string qGenIniFile1 = "Generate new INI file ?";
  std::string qGenIniFile2 = "Exists INI will be overwrite !!!";
  std::string SelectDir = "Select WinAmp Directory";
  std::string ConfirmExit = "Close programm ?";
  std::string IniLoader = "Ini file loader";
  std::string Warning = "Warning !!!";
  std::string Error = "Error !!!";
  std::string Confirm = "Confirm";
  std::string FirstStart1 = "This a first start program.";
  std::string FirstStart2 = "New settings file generation - OK";
  std::string FirstStart3 = "Enjoy !";
  std::string IncorrectAction = "Incorrect action number";
  // {action}, {minutes} and {time} stand for the timer's action, the minutes left and its time.
  std::string TipAfterTime = "{action} in {minutes} min";
  // This text uses only {action} and {time}; {minutes} belongs to TipAfterTime. A translation
  // keeps the braced names unchanged, since they stand for values and are not words to translate.
  std::string TipInTime = "{action} at {time}";
  std::string PlayerTried = "Tried to start:";
  // Its words point to the Settings dialog and its Winamp Path label (TLangSettings::WPath), so a
  // translation keeps the two in step.
  std::string PlayerWhere = "Set the player's folder in Settings, Winamp Path.";
};

// A default-constructed TLang is the built-in English. Lang() returns it before any language file
// is read, and ReadLanguageFile starts from it, so any key or section a file lacks keeps this
// text. Once published as a LangSnapshot, a record is never changed; a new language means a new
// TLang.
struct TLang {
  // MenuWidth and MenuHeight are the only fields that are not texts, and ForEachLangText does not
  // visit them.
  int32_t MenuWidth = 170;
  int32_t MenuHeight = 25;
  TLangMenu Menu;
  TLangHotKey HotKey;
  TLangSettings Settings;
  TLangError Errors;
  TLangOther Other;
};
