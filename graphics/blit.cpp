/*
 * Moves sprite pixels into and out of planar video memory, 80 bytes to a row. plane_runs walks the
 * rows, and planes 0 to 3 within each row, handing each plane run to a MaskedWriter or a
 * PlaneReader. blit_linear instead steps through the planes pixel by pixel. Every writer ends by
 * enabling all planes in the map mask.
 */
#include "graphics/blit.h"

#include "graphics/vga_access.h"

namespace gfx {

namespace {

// run(plane, offset) for planes 0 to 3 of each of rows rows from at on.
template <class Run>
void plane_runs(uint16_t at, int rows, Run run) {
  for (int r = 0; r < rows; ++r) {
    for (int plane = 0; plane < 4; ++plane) run(plane, at);
    // The offset wraps at 65536, as uint16_t arithmetic does.
    at = uint16_t(at + kRowBytes);
  }
}

}  // namespace

void write_planar_rows(pc::Machine& m, uint16_t dest, const uint8_t* src, int stride, int bytes,
                       int rows) {
  MaskedWriter out(m);
  plane_runs(dest, rows, [&](int plane, uint16_t at) {
    out.run(plane, at, src, bytes);
    // src moves by stride and not by bytes, so a sprite whose plane runs lie 12 apart can still be
    // written 10 bytes wide.
    src += stride;
  });
  set_map_mask(m, kAllPlanes);
}

void read_planar_rows(pc::Machine& m, uint16_t from, uint8_t* out, int bytes, int rows) {
  PlaneReader in(m);
  plane_runs(from, rows, [&](int plane, uint16_t at) {
    in.run(plane, at, out, bytes);
    out += bytes;
  });
  in.finish();
}

void blit_planar(pc::Machine& m, uint16_t dest, const PlanarSprite& s, int bytes, int rows) {
  write_planar_rows(m, dest, s.pixels, s.box.bytes_per_plane, bytes, rows);
}

void blit_linear(pc::Machine& m, uint16_t dest, int first_plane, const LinearSprite& s, int rows,
                 bool transparent) {
  MaskedWriter out(m);
  const uint8_t* src = s.pixels;
  for (int r = 0; r < rows; ++r) {
    uint16_t at = dest;
    int plane = first_plane;
    for (int i = 0; i < s.width; ++i) {
      const uint8_t px = *src++;
      if (!(transparent && px == 0)) out.put_pixel(plane, at, px);
      // Four pixels share one byte offset, one to each plane. Starting at first_plane 2, pixels go
      // to planes 2 and 3, then to planes 0 and 1 at at + 1.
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
