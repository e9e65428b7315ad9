// The generated library of the fixture table: what programs link against.
#include <gtest/gtest.h>

#include "fixture_table_data.h"

namespace {

using namespace fixture_table;

// Reads little-endian word i from bytes 2i and 2i + 1, low byte first, so the bytes {100, 0} give
// 100.
int word(const uint8_t* p, int i) { return p[2 * i] | (p[2 * i + 1] << 8); }

TEST(GeneratedData, PictureAndPaletteHoldTheDescribedColours) {
  // The picture is 320 bytes a row, stored row by row, so the point (150, 60) is byte 60 * 320 +
  // 150.
  EXPECT_EQ(picture[60 * 320 + 150], colour_rollover);
  EXPECT_EQ(picture[150 * 320 + 60], 243);
  EXPECT_EQ(colour_wall, 232);
  // The palette has three bytes per colour, so colour 232's entries begin at byte 696.
  EXPECT_EQ(palette[3 * colour_wall], 180);
  EXPECT_EQ(palette[3 * colour_wall + 2], 200);
  // The flipper art lies in the left flipper's indexes at its pivot.
  EXPECT_GE(picture[368 * 320 + 87], 211);
  EXPECT_LE(picture[368 * 320 + 87], 220);
}

TEST(GeneratedData, LampImagesArePlanarSpritesAtTheirPlaces) {
  EXPECT_EQ(sprite_lamp_count, 3);
  EXPECT_EQ(lamp_images[0], lamp_1_off);
  EXPECT_EQ(lamp_images[1], lamp_1_on);
  EXPECT_EQ(lamp_images[3], lamp_2_on);
  // A slot that has no image reads nullptr.
  EXPECT_EQ(lamp_images[4], nullptr);
  EXPECT_EQ(word(lamp_1_off, 0), 100);
  EXPECT_EQ(word(lamp_1_off, 1), 200);
  EXPECT_EQ(word(lamp_1_off, 2), 4);
  EXPECT_EQ(word(lamp_1_off, 3), 8);
  // After an 8-byte header come 8 rows of 16 bytes each; by the layout below, each row is four
  // planes of 4 bytes.
  EXPECT_EQ(sizeof lamp_1_off, 8u + 16 * 8);
  // Row 0, plane 1, byte 2 is picture column 100 + 4 * 2 + 1.
  EXPECT_EQ(lamp_1_off[8 + 4 + 2], picture[200 * 320 + 109]);
  EXPECT_EQ(lamp_1_on[8], colour_lamp_lit);
}

TEST(GeneratedData, SpeakerListsEndAndRunOnAsStored) {
  const uint16_t* p = speaker_tables[3];
  // Effect 3's six values are followed by the 0xFFFF that ends the list.
  const uint16_t effect3[] = {100, 255, 255, 2000, 1800, 1600, 0xFFFF};
  for (uint16_t d : effect3) EXPECT_EQ(*p++, d);
  // Effect 5's list starts three entries into effect 3's list, so effect 3 runs on into 5's stored
  // values instead of repeating them.
  EXPECT_EQ(speaker_tables[5], speaker_tables[3] + 3);
  EXPECT_EQ(speaker_tables[1][4], 200);
  EXPECT_EQ(speaker_tables[1][5], 0xFFFF);
}

TEST(GeneratedData, OtherArraysKeepTheirTypesAndValues) {
  EXPECT_EQ(intro_script[4], -2);
  EXPECT_EQ(gate_pixels[0], 4);
  // Gate pixel offsets count from row 200, so the point (294, 304) is stored as (304 - 200) * 320
  // + 294.
  EXPECT_EQ(gate_pixels[1], (304 - 200) * 320 + 294);
  EXPECT_EQ(flipper_palette_lists[0], 211);
  EXPECT_EQ(flipper_palette_lists[1], 23);
  EXPECT_EQ(flipper_frames[3], flipper_3);
  EXPECT_EQ(word(ball_sprite_template, 0), 15);
  EXPECT_EQ(word(ball_sprite_template, 1), 14);
  EXPECT_EQ(ball_sprite_template[4], 0);  // transparent corner
}

}  // namespace
