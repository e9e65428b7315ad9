/*
 * Writes a canvas as sprite bytes in one of the three layouts in sprite_codec.h and reads such
 * bytes back into a canvas. put_word and get_word handle the little-endian 16-bit header words.
 * Transparent pixels become 0 when written, so a decoded canvas holds 0 where the encoded one was
 * transparent.
 */
#include "sprite_codec.h"

#include <string>

namespace datac {
namespace {

void put_word(std::vector<uint8_t>& out, int v) {
  out.push_back(uint8_t(v & 0xFF));
  out.push_back(uint8_t((v >> 8) & 0xFF));
}

int get_word(const std::vector<uint8_t>& in, size_t at) {
  // Both bytes of the word must exist; the header is 4 bytes for a short-linear sprite and 8
  // otherwise.
  if (at + 1 >= in.size()) throw std::invalid_argument("sprite bytes end inside the header");
  return in[at] | (in[at + 1] << 8);
}

uint8_t byte_at(const Canvas& c, int x, int y) {
  int v = c.at(x, y);
  return v == kTransparent ? 0 : uint8_t(v);
}

}  // namespace

std::vector<uint8_t> encode_sprite(SpriteForm form, int x, int y, const Canvas& image) {
  std::vector<uint8_t> out;
  const int w = image.width(), h = image.height();
  if (form == SpriteForm::kPlanar) {
    if (x % 4 != 0 || w % 4 != 0)
      throw std::invalid_argument("a planar sprite needs x and width multiples of 4 (x " +
                                  std::to_string(x) + ", width " + std::to_string(w) + ")");
    const int b = w / 4;
    put_word(out, x);
    put_word(out, y);
    put_word(out, b);
    put_word(out, h);
    // Plane p holds columns p, p+4, p+8 and so on: with width 8 (b = 2) a row is written as pixels
    // 0,4 then 1,5 then 2,6 then 3,7.
    for (int r = 0; r < h; ++r)
      for (int p = 0; p < 4; ++p)
        for (int i = 0; i < b; ++i) out.push_back(byte_at(image, 4 * i + p, r));
    return out;
  }
  if (form == SpriteForm::kLinear) {
    put_word(out, x);
    put_word(out, y);
  }
  put_word(out, w);
  put_word(out, h);
  for (int r = 0; r < h; ++r)
    for (int k = 0; k < w; ++k) out.push_back(byte_at(image, k, r));
  return out;
}

DecodedSprite decode_sprite(SpriteForm form, const std::vector<uint8_t>& bytes) {
  DecodedSprite d;
  size_t at = 0;
  if (form != SpriteForm::kShortLinear) {
    d.x = get_word(bytes, 0);
    d.y = get_word(bytes, 2);
    at = 4;
  }
  int a = get_word(bytes, at), h = get_word(bytes, at + 2);
  at += 4;
  // A planar header stores bytes per plane row, so its width is four times that word.
  const int w = form == SpriteForm::kPlanar ? 4 * a : a;
  // The pixel bytes must exactly fill w by h; trailing or missing bytes are refused before any
  // canvas is made.
  if (bytes.size() != at + size_t(w) * h)
    throw std::invalid_argument("sprite bytes do not match its size words");
  d.image = Canvas(w, h);
  for (int r = 0; r < h; ++r) {
    if (form == SpriteForm::kPlanar) {
      for (int p = 0; p < 4; ++p)
        for (int i = 0; i < a; ++i) d.image.put_base(4 * i + p, r, bytes[at++]);
    } else {
      for (int k = 0; k < w; ++k) d.image.put_base(k, r, bytes[at++]);
    }
  }
  return d;
}

}  // namespace datac
