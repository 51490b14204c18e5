// Which family of Windows runs the program. Some settings act only on the Windows 95 family;
// on the NT family they are shown disabled.
#pragma once

bool OnWindows95Family();
