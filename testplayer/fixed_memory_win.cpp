#include "fixed_memory_win.h"

#include <cstdio>

namespace tp {

namespace {
// The fixed address lies a little above the program's image base (0x400000, no ASLR; see the
// linker options). Wine keeps the range after a small image for the stack and heap, so the
// image itself must reach the address. A zero block in .bss would be laid out after the code,
// the read-only data and the unwind tables, which already end near the address; in .data it
// follows the code directly. It covers the address while the code is between about 36 and 280 KiB
// (it is about 190), at the price of 256 KiB of zeros in the file.
__attribute__((section(".data$fixed_block"), aligned(4096))) uint8_t fixedBlock[256 * 1024];
}  // namespace

volatile uint8_t* VolumeByte(std::string& problem) {
  uintptr_t start = reinterpret_cast<uintptr_t>(fixedBlock);
  uintptr_t end = start + sizeof fixedBlock;
  if (kVolumeAddress >= start && kVolumeAddress < end) return fixedBlock + (kVolumeAddress - start);
  char text[160];
  std::snprintf(text, sizeof text, "The volume address 0x%X lies outside the fixed block 0x%X..0x%X.",
                static_cast<unsigned>(kVolumeAddress), static_cast<unsigned>(start), static_cast<unsigned>(end));
  problem = text;
  return nullptr;
}

}  // namespace tp
