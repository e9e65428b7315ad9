// Copying sprite pixels into video memory through the map mask; callers work out the place.
#pragma once

#include <cstdint>

#include "graphics/sprite_format.h"
#include "platform/machine.h"

namespace gfx {

// rows rows of `bytes` bytes per plane to dest, 80 bytes per row, each row plane 0 to 3, the
// plane runs `stride` bytes apart in src. Leaves all planes enabled.
void write_planar_rows(pc::Machine& m, uint16_t dest, const uint8_t* src, int stride, int bytes,
                       int rows);

// The same rectangle read back into out, plane runs packed. Leaves the read map at the last
// plane read and the latches loaded from the last byte.
void read_planar_rows(pc::Machine& m, uint16_t from, uint8_t* out, int bytes, int rows);

// rows rows of `bytes` bytes per plane from the sprite (its full stride is stepped over), one
// plane run at a time, 80 bytes per row; leaves all planes enabled.
void blit_planar(pc::Machine& m, uint16_t dest, const PlanarSprite& s, int bytes, int rows);

// The sprite's first rows rows pixel by pixel from plane first_plane at dest; with transparent
// set, pixels of value 0 are skipped. Leaves all planes enabled.
void blit_linear(pc::Machine& m, uint16_t dest, int first_plane, const LinearSprite& s, int rows,
                 bool transparent);

}  // namespace gfx
