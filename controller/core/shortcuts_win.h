// The program's folder in the user's Start menu: "Quorlin\3.2" under the Programs folder, with
// shortcuts to the program, its version history and its help file. Every start makes the ones
// that are missing; an existing shortcut is never rewritten, and nothing is ever reported.
#pragma once
#include <string>

// The version folder's name, as in the program's version block.
constexpr char ProgramVersionText[] = "3.2";

// The Start-menu folder with its three shortcuts, made once; `folder` is the program folder,
// where the history and help files are.
void CreateStartMenuShortcuts(const std::string& folder);

// Writes a shell link at `linkPath` (an existing file is replaced). `description` may be empty.
// False when it could not be written; the program does not report it.
bool CreateShellLink(const std::string& target, const std::string& arguments, const std::string& workingFolder,
                     const std::string& linkPath, const std::string& description, const std::string& iconFile,
                     int iconIndex, int showCommand);
