// The program declares itself DPI-aware (its manifest): pixel sizes it fixes itself are given
// for 96 DPI and scaled here to the system's DPI.
#pragma once

int ScaleForDpi(int pixels);
