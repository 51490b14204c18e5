; The Quorlin 3.2 installer, built on Linux by makensis from what the build puts in out/win32.
; The build passes: OUT_FILE (the installer to write), PROGRAM, PLUGIN, HELP_FILE, HISTORY,
; INI_FILE (the default settings file), MACROS_FILE, ICON and LANG_FILES (an include with the
; language files' File and Delete lines).
;
; Where things go, and why:
; - Quorlin writes Quorlin.ini beside itself and reads Macros.txt there. The program folder is
;   under Program Files, where a standard user may not write; Quorlin.exe's manifest asks for
;   no elevation (asInvoker), which also turns off Windows' redirection of such writes into a
;   per-user store. So this installer lays out both files and lets the Users group change
;   exactly these two: every user's settings are saved where Quorlin reads them.
; - The plug-in's path lives under HKEY_LOCAL_MACHINE and the plug-in goes into the player's
;   folder under Program Files: both need an administrator, hence RequestExecutionLevel admin.
;   The plug-in only reads the value, which every user may.
; - A settings file laid out here gets the language of the user's interface (Russian for a
;   Russian one, else the built-in English; /LANG= overrides it: ru, en or a language file's
;   name) and the player's folder the plug-in page asked for. A settings file that exists is
;   never changed.

Unicode false              ; ANSI, like Quorlin itself: runs on the Windows 95 family as well
SetCompressor /SOLID lzma
RequestExecutionLevel admin

!include "MUI2.nsh"
!include "FileFunc.nsh"
!include "LogicLib.nsh"
!include "WinMessages.nsh"
!include "${LANG_FILES}"

!define PRODUCT "Quorlin"
!define VERSION "3.2"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Quorlin"
!define LAUNCHER_KEY "Software\Quorlin Launcher"
!define MENU_FOLDER "$SMPROGRAMS\Quorlin\3.2"
!define USERS_SID "*S-1-5-32-545"

Name "${PRODUCT} ${VERSION}"
OutFile "${OUT_FILE}"
InstallDir "$PROGRAMFILES\Quorlin"
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
ShowInstDetails show
ShowUninstDetails show
BrandingText "${PRODUCT} ${VERSION}"

VIProductVersion "3.2.0.0"
VIAddVersionKey /LANG=1033 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=1033 "FileDescription" "${PRODUCT} ${VERSION} Setup"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "LegalCopyright" "The Quorlin developers"

Var PlayerDir   ; the player's folder, the one holding Winamp.exe; empty: no plug-in
Var LangFile    ; the Lang setting of a new settings file: a language file's name, empty for English

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_COMPONENTSPAGE_NODESC

!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY

; The player's folder, asked for only when the plug-in is to be installed.
!define MUI_PAGE_HEADER_TEXT "Player Folder"
!define MUI_PAGE_HEADER_SUBTEXT "Choose the player's folder for the Quorlin Launcher plug-in."
!define MUI_DIRECTORYPAGE_TEXT_TOP "Setup will put the plug-in gen_qll.dll into the Plugins folder of the player's folder below: the folder that holds Winamp.exe. From then on Quorlin starts and closes with the player."
!define MUI_DIRECTORYPAGE_TEXT_DESTINATION "Player folder"
!define MUI_DIRECTORYPAGE_VARIABLE $PlayerDir
!define MUI_PAGE_CUSTOMFUNCTION_PRE PlayerPagePre
!define MUI_PAGE_CUSTOMFUNCTION_LEAVE PlayerPageLeave
!insertmacro MUI_PAGE_DIRECTORY

!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "English"

; Closes a running Quorlin the way the plug-in does, so that its files can be replaced or
; removed; it saves its settings on the way out.
!macro CloseQuorlin
  FindWindow $0 "Quorlin" "Quorlin"
  ${If} $0 <> 0
    SendMessage $0 ${WM_CLOSE} 0 0 /TIMEOUT=5000
    ${For} $1 1 50
      Sleep 100
      FindWindow $0 "Quorlin" "Quorlin"
      ${If} $0 = 0
        ${ExitFor}
      ${EndIf}
    ${Next}
  ${EndIf}
!macroend

; Lets the Users group change one file of the program folder. icacls exists where there are
; standard users to care about (Vista and later); elsewhere the call fails and changes nothing.
!macro LetUsersChange FILE
  nsExec::ExecToLog '"$SYSDIR\icacls.exe" "${FILE}" /grant ${USERS_SID}:M'
  Pop $0
!macroend

Section "Quorlin" SecMain
  SectionIn RO
  !insertmacro CloseQuorlin
  SetOutPath "$INSTDIR"
  File "/oname=Quorlin.exe" "${PROGRAM}"
  File "/oname=History.txt" "${HISTORY}"
  File "/oname=Quorlin 3.2.chm" "${HELP_FILE}"
  SetOutPath "$INSTDIR\Lang"
  !insertmacro QuorlinLangFiles
  SetOutPath "$INSTDIR"

  ; The user's own files: laid out once, never replaced, kept by the uninstaller. The settings
  ; file follows in a section of its own, once the plug-in's folder is known.
  SetOverwrite off
  File "/oname=Macros.txt" "${MACROS_FILE}"
  SetOverwrite on
  !insertmacro LetUsersChange "$INSTDIR\Macros.txt"

  ; The same three entries Quorlin makes for each user at its start (it leaves existing ones).
  CreateDirectory "${MENU_FOLDER}"
  CreateShortcut "${MENU_FOLDER}\Quorlin.lnk" "$INSTDIR\Quorlin.exe" "" "$INSTDIR\Quorlin.exe" 0 SW_SHOWNORMAL "" "Quorlin: tray control for the Winamp player"
  CreateShortcut "${MENU_FOLDER}\Version history.lnk" "$INSTDIR\History.txt" "" "$INSTDIR\History.txt" 0
  CreateShortcut "${MENU_FOLDER}\Quorlin Help.lnk" "$INSTDIR\Quorlin 3.2.chm" "" "$INSTDIR\Quorlin 3.2.chm" 0

  WriteUninstaller "$INSTDIR\Uninstall.exe"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT} ${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\Quorlin.exe"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Player plug-in (starts Quorlin with the player)" SecPlugin
  ; A running player holds its plug-ins open.
  FindWindow $0 "Winamp v1.x"
  ${If} $0 <> 0
    MessageBox MB_OK|MB_ICONEXCLAMATION "Please close the player, then press OK." /SD IDOK
  ${EndIf}
  SetOutPath "$PlayerDir\Plugins"
  File "/oname=gen_qll.dll" "${PLUGIN}"
  WriteRegExpandStr HKLM "${LAUNCHER_KEY}" "QLPath" "$INSTDIR\Quorlin.exe"
  ; Remembered for the uninstaller, which removes exactly this file.
  WriteRegStr HKLM "${UNINSTALL_KEY}" "PluginFile" "$PlayerDir\Plugins\gen_qll.dll"
  SetOutPath "$INSTDIR"
SectionEnd

; The settings file, laid out once and never changed afterwards: the template Quorlin writes,
; line for line, with the language and, when the plug-in goes into the player's folder, that
; folder (ending with a backslash, as Quorlin adds Winamp.exe to it). Copied line by line
; rather than through the profile functions, which in Wine rewrite the whole file without its
; blank lines.
Section "-Settings file"
  ${IfNot} ${FileExists} "$INSTDIR\Quorlin.ini"
    StrCpy $2 ""
    SectionGetFlags ${SecPlugin} $0
    IntOp $0 $0 & ${SF_SELECTED}
    ${If} $0 <> 0
      StrCpy $2 "$PlayerDir"
      StrCpy $0 "$PlayerDir" 1 -1
      ${If} $0 != "\"
        StrCpy $2 "$PlayerDir\"
      ${EndIf}
    ${EndIf}
    InitPluginsDir
    File "/oname=$PLUGINSDIR\Quorlin.ini" "${INI_FILE}"
    ClearErrors
    FileOpen $3 "$PLUGINSDIR\Quorlin.ini" r
    FileOpen $4 "$INSTDIR\Quorlin.ini" w
    ${IfNot} ${Errors}
      ${Do}
        ClearErrors
        FileRead $3 $5
        ${If} ${Errors}
          ${ExitDo}
        ${EndIf}
        ${If} $5 == "WinAmpPath=$\r$\n"
          FileWrite $4 "WinAmpPath=$2$\r$\n"
        ${ElseIf} $5 == "Lang=RusLang.lng$\r$\n"
          FileWrite $4 "Lang=$LangFile$\r$\n"
        ${Else}
          FileWrite $4 $5
        ${EndIf}
      ${Loop}
    ${EndIf}
    FileClose $3
    FileClose $4
  ${EndIf}
  !insertmacro LetUsersChange "$INSTDIR\Quorlin.ini"
SectionEnd

Section "Uninstall"
  !insertmacro CloseQuorlin
  ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "PluginFile"
  ${If} $0 != ""
    Delete /REBOOTOK "$0"
  ${EndIf}
  DeleteRegKey HKLM "${LAUNCHER_KEY}"

  Delete "$INSTDIR\Quorlin.exe"
  Delete "$INSTDIR\History.txt"
  Delete "$INSTDIR\Quorlin 3.2.chm"
  !insertmacro QuorlinDeleteLangFiles
  RMDir "$INSTDIR\Lang"
  Delete "$INSTDIR\Uninstall.exe"
  ; Stays while it holds the user's Quorlin.ini and Macros.txt (or anything else of theirs).
  RMDir "$INSTDIR"

  ; The Start-menu entries, whether this installer or Quorlin made them, and their folders
  ; once empty.
  Delete "${MENU_FOLDER}\Quorlin.lnk"
  Delete "${MENU_FOLDER}\Version history.lnk"
  Delete "${MENU_FOLDER}\Quorlin Help.lnk"
  RMDir "${MENU_FOLDER}"
  RMDir "$SMPROGRAMS\Quorlin"

  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd

Function .onInit
  UserInfo::GetAccountType
  Pop $0
  ${If} $0 != "Admin"
    MessageBox MB_ICONSTOP "Installing Quorlin needs administrator rights." /SD IDOK
    Quit
  ${EndIf}
  ${GetParameters} $1
  ClearErrors
  ${GetOptions} $1 "/PLAYER=" $PlayerDir
  ${If} ${Errors}
    StrCpy $PlayerDir ""
  ${EndIf}
  ${If} $PlayerDir == ""
  ${AndIf} ${FileExists} "$PROGRAMFILES\Winamp\Winamp.exe"
    StrCpy $PlayerDir "$PROGRAMFILES\Winamp"
  ${EndIf}
  ClearErrors
  ${GetOptions} $1 "/LANG=" $LangFile
  ${If} ${Errors}
    Call LangOfUserInterface
  ${ElseIf} $LangFile == "ru"
    StrCpy $LangFile "RusLang.lng"
  ${ElseIf} $LangFile == "en"
    StrCpy $LangFile ""
  ${EndIf}
  ; Without a player, a silent installation leaves the plug-in out; the pages ask for it.
  ${If} $PlayerDir == ""
    ${If} ${Silent}
      SectionSetFlags ${SecPlugin} 0
    ${Else}
      StrCpy $PlayerDir "$PROGRAMFILES\Winamp"
    ${EndIf}
  ${EndIf}
FunctionEnd

Function PlayerPagePre
  SectionGetFlags ${SecPlugin} $0
  IntOp $0 $0 & ${SF_SELECTED}
  ${If} $0 = 0
    Abort
  ${EndIf}
FunctionEnd

Function PlayerPageLeave
  ${IfNot} ${FileExists} "$PlayerDir\Winamp.exe"
    MessageBox MB_YESNO|MB_ICONQUESTION|MB_DEFBUTTON2 "There is no Winamp.exe in$\r$\n$PlayerDir$\r$\n$\r$\nInstall the plug-in there all the same?" IDYES +2
    Abort
  ${EndIf}
FunctionEnd

; RusLang.lng for a Russian user interface, else the built-in English. The user interface's
; language is known from Windows 2000 on; the 95 family has only the user's locale.
Function LangOfUserInterface
  System::Call 'kernel32::GetUserDefaultUILanguage() i .r0'
  ${If} $0 == "error"
    System::Call 'kernel32::GetUserDefaultLangID() i .r0'
  ${EndIf}
  IntOp $0 $0 & 0x3FF  ; the primary language
  ${If} $0 = 0x19      ; Russian
    StrCpy $LangFile "RusLang.lng"
  ${Else}
    StrCpy $LangFile ""
  ${EndIf}
FunctionEnd
