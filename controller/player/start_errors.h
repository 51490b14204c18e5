// Texts for the shell's start failures, shared by the controller (starting the player) and the
// launcher plug-in (starting the controller). Portable and free of other dependencies.
#pragma once

// The message for a start code of the shell, or null when the code shows nothing
// (success above 32, and the failure codes without a text).
const char* StartErrorText(int code);
