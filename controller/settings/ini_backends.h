// The two INI backends behind IniFile (see MakeIniBackend in ini_file.h).
#pragma once
#include <memory>
#include <string>

#include "settings/ini_file.h"

// The program's own reader and writer: reads the file on every call, rewrites it on every write.
std::unique_ptr<IniBackend> MakePortableIniBackend(const std::string& fileName);
#ifdef _WIN32
// The system's profile functions (GetPrivateProfileStringA / WritePrivateProfileStringA).
std::unique_ptr<IniBackend> MakeProfileIniBackend(const std::string& fileName);
#endif
