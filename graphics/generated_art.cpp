/*
 * Turns the data compiler's raw sprite pointers into sized byte views, using each sprite's
 * little-endian header words to work out its full length. use_generated_art fills the caller's
 * ArtViews storage with these views and points the table's art spans into that storage.
 */
#include "graphics/generated_art.h"

#include <algorithm>

namespace gfx {
namespace {

// Little-endian 16-bit word at byte i, widened to size_t so the size products below are computed
// in size_t.
std::size_t word(const uint8_t* p, int i) { return std::size_t(p[i] | p[i + 1] << 8); }

template <class Fn, std::size_t N>
std::span<const SpriteBytes> view_list(std::span<const uint8_t* const> from,
                                       std::array<SpriteBytes, N>& to, Fn bytes_of) {
  // A list longer than the storage is cut to N. Entries of `to` past n keep their old values but
  // fall outside the returned span.
  const std::size_t n = std::min(from.size(), N);
  for (std::size_t i = 0; i < n; ++i) to[i] = bytes_of(from[i]);
  return std::span<const SpriteBytes>(to.data(), n);
}

}  // namespace

SpriteBytes planar_bytes(const uint8_t* s) {
  // 8 header bytes plus 4 planes × bytes per plane row × rows; e.g. a 3 × 17 digit gives 8 +
  // 4·3·17 = 212 bytes.
  return s ? SpriteBytes(s, 8 + 4 * word(s, 4) * word(s, 6)) : SpriteBytes{};
}

SpriteBytes linear_bytes(const uint8_t* s) {
  return s ? SpriteBytes(s, 8 + word(s, 4) * word(s, 6)) : SpriteBytes{};
}

SpriteBytes short_bytes(const uint8_t* s) {
  return s ? SpriteBytes(s, 4 + word(s, 0) * word(s, 2)) : SpriteBytes{};
}

void use_generated_art(GraphicsTable& table, ArtViews& views, const GeneratedArt& art) {
  GraphicsArt& out = table.art;
  out.plunger = planar_bytes(art.plunger);
  out.pause_banner = linear_bytes(art.pause_banner);
  out.locked_ball = linear_bytes(art.locked_ball);
  out.flipper_frames = view_list(art.flipper_frames, views.flipper_frames, planar_bytes);
  out.digits = view_list(art.digits, views.digits, planar_bytes);
  // Pointers come in A,B pairs, so an odd trailing pointer is dropped, and at most the storage's
  // 60 lamps are taken.
  const std::size_t lamps = std::min(art.lamp_images.size() / 2, views.lamp_images.size());
  for (std::size_t n = 0; n < lamps; ++n)
    views.lamp_images[n] = {planar_bytes(art.lamp_images[2 * n]),
                            planar_bytes(art.lamp_images[2 * n + 1])};
  out.lamp_images = std::span<const LampImages>(views.lamp_images.data(), lamps);
}

}  // namespace gfx
