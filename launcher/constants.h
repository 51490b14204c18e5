// The launcher plug-in's fixed names and texts. Plain constants, no Windows types.
#pragma once

// The registry key under HKEY_LOCAL_MACHINE, with its trailing backslash, and its one value:
// the full path of Quorlin's program file.
constexpr const char* kLauncherKey = "Software\\Quorlin Launcher\\";
constexpr const char* kPathValue = "QLPath";
// The longest value taken as a path: the longest path Windows knows, with its zero. Anything
// larger is not a path the player could start, and is not read into memory.
constexpr unsigned long kMaxPathValueBytes = 32768;
// Room for such a path or an error text, and a zero after it.
constexpr unsigned long kPathTextSize = kMaxPathValueBytes + 1;

// Texts that stand in for the path when it cannot be read; callers recognise them by kErrorPrefix.
constexpr const char* kErrorOpenKey = "Error open registry key.";
constexpr const char* kErrorQueryValue = "Error query value.";
constexpr const char* kErrorPrefix = "Error";

constexpr const char* kDescription = "Quorlin Launcher 1.0";
constexpr const char* kLauncherCaption = "Quorlin Launcher";
constexpr const char* kNoPathText = "Error read path to Quorlin... Please re-type...";
constexpr const char* kErrorCaption = "Error";
constexpr const char* kCreateDialogFailed = "Error create dialog.";
constexpr const char* kWriteFailed = "Error write data to registry...";
constexpr const char* kBrowseTitle = "Select Quorlin directory...";

// The about area of the dialog. The last line asks, in Russian (code page 1251), for reports
// of errors and for suggestions.
constexpr const char* kAboutText =
    "Quorlin Launcher version 1.0\r\n"
    "Written by the Quorlin developers\r\n"
    "\xC5\xF1\xEB\xE8 \xE2\xFB \xED\xE0\xE9\xE4\xE5\xF2\xE5 \xEA\xE0\xEA\xE8\xE5 \xEB\xE8\xE1\xEE "
    "\xEE\xF8\xE8\xE1\xEA\xE8 \xE8\xEB\xE8 \xF3 \xE2\xE0\xF1 \xE5\xF1\xF2\xFC "
    "\xEF\xF0\xE5\xE4\xEB\xEE\xE6\xE5\xED\xE8\xFF : ";
constexpr const char* kContactMail = "ql@example.org";
constexpr const char* kHomePage = "http://quorlin.example.org/";
