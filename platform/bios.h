// The BIOS of the virtual PC: the default handlers of INT 8 (timer tick count at 0040:006C,
// then INT 1Ch, then end of interrupt), INT 9 (reads port 60h, acknowledges, end of interrupt)
// and INT 10h (00h set mode 03h/13h, 0Fh get mode), and an IRET stub in every other vector.
#pragma once

#include <cstdint>

namespace pc {

class Machine;

constexpr uint16_t kBiosDataSegment = 0x0040;
constexpr uint16_t kBdaVideoMode = 0x49;
constexpr uint16_t kBdaColumns = 0x4A;
constexpr uint16_t kBdaTicks = 0x6C;
constexpr uint16_t kBdaMidnight = 0x70;
constexpr uint32_t kTicksPerDay = 0x1800B0;

// Fills the vector table and the BIOS data area as at power-on (text mode 03h).
void install_bios(Machine& machine);

}  // namespace pc
