/*
 * Checks sprite encoding and decoding in the three SpriteForm layouts against hand-built byte
 * lists, using one 8 by 2 sample image. The planar form stores each row plane by plane, the linear
 * form stores rows left to right, and the short linear form drops the position header. Decoding
 * must give back the position and pixels, and bad input must throw std::invalid_argument.
 */
#include "datac/sprite_codec.h"

#include <gtest/gtest.h>

namespace datac {
namespace {

// An 8 x 2 image whose pixel (x, y) is 10 * y + x, except one transparent pixel.
Canvas sample() {
  Canvas c(8, 2);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 8; ++x) c.paint(x, y, 10 * y + x);
  // The last pixel is made transparent to show how each form stores it.
  c.put_base(7, 1, kTransparent);
  return c;
}

TEST(SpriteCodec, PlanarSpriteStoresEachRowPlaneByPlane) {
  const std::vector<uint8_t> expected = {
      76, 0,  0x2C, 1,  2,  0,  2,  0,  // x 76, y 300, 2 bytes per plane row, 2 rows
      0,  4,  1,    5,  2,  6,  3,  7,  // row 0: plane 0 (columns 0, 4), plane 1 (1, 5), ...
      10, 14, 11,   15, 12, 16, 13, 0,  // row 1: the transparent pixel is stored as 0
  };
  EXPECT_EQ(encode_sprite(SpriteForm::kPlanar, 76, 300, sample()), expected);
}

TEST(SpriteCodec, LinearSpritesStoreRowsLeftToRight) {
  const std::vector<uint8_t> rows = {0, 1, 2, 3, 4, 5, 6, 7, 10, 11, 12, 13, 14, 15, 16, 0};
  // The header holds x, y, width and height as 16-bit little-endian values: 64, 3, 8 and 2.
  std::vector<uint8_t> linear = {64, 0, 3, 0, 8, 0, 2, 0};
  linear.insert(linear.end(), rows.begin(), rows.end());
  EXPECT_EQ(encode_sprite(SpriteForm::kLinear, 64, 3, sample()), linear);
  // The short form keeps only width and height, so its position arguments are ignored.
  std::vector<uint8_t> short_form = {8, 0, 2, 0};
  short_form.insert(short_form.end(), rows.begin(), rows.end());
  EXPECT_EQ(encode_sprite(SpriteForm::kShortLinear, 0, 0, sample()), short_form);
}

TEST(SpriteCodec, PlanarSpritesMustSitOnFourPixelColumns) {
  // x 78 is not a multiple of 4, and width 6 cannot split evenly across four planes.
  EXPECT_THROW(encode_sprite(SpriteForm::kPlanar, 78, 0, sample()), std::invalid_argument);
  EXPECT_THROW(encode_sprite(SpriteForm::kPlanar, 76, 0, Canvas(6, 2, 1)), std::invalid_argument);
}

TEST(SpriteCodec, DecodingGivesBackPositionAndPixels) {
  for (SpriteForm form : {SpriteForm::kPlanar, SpriteForm::kLinear, SpriteForm::kShortLinear}) {
    DecodedSprite d = decode_sprite(form, encode_sprite(form, 200, 17, sample()));
    // The short form stores no position, so decoding gives (0, 0).
    EXPECT_EQ(d.x, form == SpriteForm::kShortLinear ? 0 : 200);
    EXPECT_EQ(d.y, form == SpriteForm::kShortLinear ? 0 : 17);
    EXPECT_EQ(d.image.at(5, 1), 15);
    // The transparent pixel comes back as 0 in every form.
    EXPECT_EQ(d.image.at(7, 1), 0);
  }
  // The header claims 8 by 2 pixels but only one pixel byte follows, so decoding throws.
  EXPECT_THROW(decode_sprite(SpriteForm::kLinear, {1, 0, 2, 0, 8, 0, 2, 0, 5}),
               std::invalid_argument);
}

}  // namespace
}  // namespace datac
