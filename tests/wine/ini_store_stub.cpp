// Stand-in for the INI store's destructor, which the shared settings state refers to, until the
// INI store itself is in this tree. Compiles to nothing once controller/settings/my_ini.cpp exists.
#if !__has_include("../../controller/settings/my_ini.cpp")
#include "settings/my_ini.h"

TMyIniFile::~TMyIniFile() = default;
#endif
