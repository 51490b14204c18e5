// The two INI backends behind TMyIniFile (see MakeIniBackend in my_ini.h).
#pragma once
#include <memory>
#include <string>

#include "settings/my_ini.h"

// The program's own reader and writer: reads the file on every call, rewrites it on every write.
std::unique_ptr<IniBackend> MakePortableIniBackend(const std::string& fileName);
#ifdef _WIN32
// The system's profile functions (GetPrivateProfileStringA / WritePrivateProfileStringA).
std::unique_ptr<IniBackend> MakeProfileIniBackend(const std::string& fileName);
#endif
