// The one byte other processes read the volume from, at a fixed address of this process.
#pragma once
#include <cstdint>
#include <string>

namespace tp {

constexpr uintptr_t kVolumeAddress = 0x449E60;

// The byte at kVolumeAddress, or null when this build's image does not cover it; `problem`
// then says where the block lies instead.
volatile uint8_t* VolumeByte(std::string& problem);

}  // namespace tp
