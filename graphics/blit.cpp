#include "graphics/blit.h"

#include "graphics/vga_access.h"

namespace gfx {

void blit_planar(pc::Machine& m, uint16_t dest, const PlanarSprite& s, int bytes, int rows) {
  const int stride = s.box.bytes_per_plane;
  const uint8_t* src = s.pixels;
  for (int r = 0; r < rows; ++r) {
    for (int plane = 0; plane < 4; ++plane) {
      set_map_mask(m, uint8_t(1 << plane));
      for (int i = 0; i < bytes; ++i) vpoke(m, uint16_t(dest + i), src[i]);
      src += stride;
    }
    dest = uint16_t(dest + kRowBytes);
  }
  set_map_mask(m, kAllPlanes);
}

void blit_linear(pc::Machine& m, uint16_t dest, int first_plane, const LinearSprite& s,
                 int rows, bool transparent) {
  const uint8_t* src = s.pixels;
  for (int r = 0; r < rows; ++r) {
    uint16_t at = dest;
    int plane = first_plane;
    for (int i = 0; i < s.width; ++i) {
      const uint8_t px = *src++;
      if (!(transparent && px == 0)) {
        set_map_mask(m, uint8_t(1 << plane));
        vpoke(m, at, px);
      }
      if (++plane == 4) {
        plane = 0;
        ++at;
      }
    }
    dest = uint16_t(dest + kRowBytes);
  }
  set_map_mask(m, kAllPlanes);
}

}  // namespace gfx
