/*
 * Parses the stored sprite forms into views that borrow the stored bytes, rejecting any sprite
 * whose header or announced pixels run past the span. It also checks a table's art against its
 * rows. Linear and short sprites share one reader, offset by whether the x and y words come first.
 * check_graphics_art stops at the first mismatch and returns its description, so an empty string
 * means every piece passed.
 */
#include "graphics/sprite_format.h"

#include <cstddef>

namespace gfx {
namespace {

// Little-endian; callers have already checked that bytes i and i + 1 exist.
uint16_t word_at(SpriteBytes b, std::size_t i) { return uint16_t(b[i] | b[i + 1] << 8); }

std::optional<LinearSprite> read_linear_from(SpriteBytes bytes, std::size_t size_word) {
  // size_word is 4 for LinearSprite and 0 for the short form. E.g. a 14 × 14 locked ball needs 4 +
  // 4 + 196 = 204 bytes.
  if (bytes.size() < size_word + 4) return std::nullopt;
  LinearSprite s;
  // The short form has no x and y words, so both stay 0.
  if (size_word) {
    s.x = word_at(bytes, 0);
    s.y = word_at(bytes, 2);
  }
  s.width = word_at(bytes, size_word);
  s.height = word_at(bytes, size_word + 2);
  // The product is formed in size_t, so 16-bit width and height cannot wrap.
  const std::size_t need = size_word + 4 + std::size_t(s.width) * s.height;
  if (bytes.size() < need) return std::nullopt;
  s.pixels = bytes.data() + size_word + 4;
  return s;
}

std::string describe(const char* what, int index) {
  return index < 0 ? std::string(what) : std::string(what) + " " + std::to_string(index);
}

std::string check_planar(const char* what, int index, SpriteBytes bytes, SpriteBox want,
                         bool check_y) {
  const auto s = read_planar_sprite(bytes);
  if (!s) return describe(what, index) + ": missing or short";
  SpriteBox got = s->box;
  // When y is not checked, the wanted y is copied over the stored one so the comparison ignores
  // it.
  if (!check_y) got.y = want.y;
  if (got != want) return describe(what, index) + ": position or size differs from the table";
  return {};
}

std::string check_linear(const char* what, SpriteBytes bytes, int width, int height) {
  const auto s = read_linear_sprite(bytes);
  if (!s) return std::string(what) + ": missing or short";
  if (s->width != width || s->height != height) return std::string(what) + ": size differs";
  return {};
}

}  // namespace

std::optional<PlanarSprite> read_planar_sprite(SpriteBytes bytes) {
  if (bytes.size() < 8) return std::nullopt;
  PlanarSprite s;
  s.box = {word_at(bytes, 0), word_at(bytes, 2), word_at(bytes, 4), word_at(bytes, 6)};
  // Four planes per row: a 3 × 17 digit needs 8 + 3·4·17 = 212 bytes.
  const std::size_t need = 8 + std::size_t(s.box.bytes_per_plane) * 4 * s.box.rows;
  if (bytes.size() < need) return std::nullopt;
  s.pixels = bytes.data() + 8;
  return s;
}

std::optional<LinearSprite> read_linear_sprite(SpriteBytes bytes) {
  return read_linear_from(bytes, 4);
}

std::optional<LinearSprite> read_short_sprite(SpriteBytes bytes) {
  return read_linear_from(bytes, 0);
}

std::string check_graphics_art(const GraphicsTable& table) {
  const GraphicsArt& art = table.art;
  std::string fault = check_planar("plunger", -1, art.plunger, table.plunger, false);
  if (!fault.empty()) return fault;
  if ((fault = check_linear("pause banner", art.pause_banner, 66, 13)).size()) return fault;
  if ((fault = check_linear("locked ball", art.locked_ball, 14, 14)).size()) return fault;
  // The frame count must match exactly; each frame is then compared with its own box.
  if (art.flipper_frames.size() != table.flipper_frame_count) return "flipper frame count differs";
  for (int i = 0; i < table.flipper_frame_count; ++i) {
    fault = check_planar("flipper frame", i, art.flipper_frames[i], table.flipper_frames[i], true);
    if (!fault.empty()) return fault;
  }
  // Each of the ten digits and the blank must be 3 bytes per plane row (12 pixels) by 17 rows.
  // Their x and y are not checked.
  if (art.digits.size() != 11) return "eleven digit sprites expected";
  for (int i = 0; i < 11; ++i) {
    const auto d = read_planar_sprite(art.digits[i]);
    if (!d || d->box.bytes_per_plane != 3 || d->box.rows != 17)
      return describe("digit", i) + ": not 12 x 17";
  }
  // lamp_images may be shorter than sprite_lamps; lamps past its end simply have no images.
  if (art.lamp_images.size() > table.sprite_lamps) return "more lamp images than sprite lamps";
  for (std::size_t n = 0; n < art.lamp_images.size(); ++n) {
    const LampImages& lamp = art.lamp_images[n];
    // Both images empty is accepted, but a single empty image is reported as a fault.
    if (lamp.a.empty() && lamp.b.empty()) continue;  // a lamp without images stays dark
    if (!read_planar_sprite(lamp.a) || !read_planar_sprite(lamp.b))
      return describe("lamp", int(n + 1)) + ": image missing or short";
  }
  return {};
}

}  // namespace gfx
