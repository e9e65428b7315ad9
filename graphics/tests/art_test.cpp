/*
 * Checks that use_generated_art turns raw art pointers into sized views, and that
 * check_graphics_art names art that does not match the table's rows. Table1Art builds art that
 * fits a default GraphicsTable and owns the buffers that the pointers refer to.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "graphics/generated_art.h"
#include "graphics/sprite_format.h"
#include "graphics/tests/art_fixture.h"

namespace gfx {
namespace {

using test::planar;
using test::solid;

// Art that fits table1's rows.
struct Table1Art {
  Table1Art() {
    const GraphicsTable rows;
    plunger = planar(300, 0, 3, 39, solid(1));
    banner = test::linear(64, 3, 66, 13, solid(2));
    locked = test::linear(0, 0, 14, 14, solid(3));
    // One frame per flipper box that has rows, built at that box's own position and size.
    for (const SpriteBox& b : rows.flipper_frames)
      if (b.rows) frames.push_back(planar(b.x, b.y, b.bytes_per_plane, b.rows, solid(4)));
    for (int d = 0; d < 11; ++d) digits.push_back(planar(0, 0, 3, 17, solid(5)));
    lamp_a = planar(40, 40, 1, 2, solid(6));
    for (const auto& f : frames) frame_ptrs.push_back(f.data());
    for (const auto& d : digits) digit_ptrs.push_back(d.data());
    // The second lamp entry has null pointers, which must come out as empty views.
    lamp_ptrs = {lamp_a.data(), lamp_a.data(), nullptr, nullptr};
  }
  // The pointer must be reset because the moved-in vector owns different storage.
  void replace(std::vector<uint8_t>& sprite, const uint8_t*& pointer, std::vector<uint8_t> with) {
    sprite = std::move(with);
    pointer = sprite.data();
  }
  // Passes only raw pointers, so this object must outlive the views made from them.
  GeneratedArt generated() const {
    return {plunger.data(), banner.data(), locked.data(), frame_ptrs, digit_ptrs, lamp_ptrs};
  }

  std::vector<uint8_t> plunger, banner, locked, lamp_a;
  std::vector<std::vector<uint8_t>> frames, digits;
  std::vector<const uint8_t*> frame_ptrs, digit_ptrs, lamp_ptrs;
};

TEST(GraphicsArt, GeneratedPointersBecomeSizedViewsThatFitTheTable) {
  Table1Art data;
  GraphicsTable table;
  ArtViews views;
  use_generated_art(table, views, data.generated());
  EXPECT_EQ(table.art.plunger.size(), data.plunger.size());
  EXPECT_EQ(table.art.pause_banner.size(), data.banner.size());
  ASSERT_EQ(table.art.flipper_frames.size(), 8u);
  EXPECT_EQ(table.art.flipper_frames[3].size(), data.frames[3].size());
  ASSERT_EQ(table.art.lamp_images.size(), 2u);
  EXPECT_EQ(table.art.lamp_images[0].b.data(), data.lamp_a.data());
  EXPECT_TRUE(table.art.lamp_images[1].a.empty());
  // An empty string means every piece of art fits.
  EXPECT_EQ(check_graphics_art(table), "");
  EXPECT_EQ(short_bytes(nullptr).size(), 0u);
}

TEST(GraphicsArt, CheckNamesArtThatDoesNotFitTheRows) {
  Table1Art data;
  // Frame 5 is placed at x 164 instead of the table's 160.
  data.replace(data.frames[5], data.frame_ptrs[5], planar(164, 358, 16, 40, solid(4)));
  GraphicsTable table;
  ArtViews views;
  use_generated_art(table, views, data.generated());
  // table1's right frames stand at x 160.
  EXPECT_EQ(check_graphics_art(table), "flipper frame 5: position or size differs from the table");

  data.replace(data.frames[5], data.frame_ptrs[5], planar(160, 358, 16, 40, solid(4)));
  // 2 bytes per plane is 8 pixels wide, not 12.
  data.replace(data.digits[10], data.digit_ptrs[10], planar(0, 0, 2, 17, solid(5)));
  use_generated_art(table, views, data.generated());
  EXPECT_EQ(check_graphics_art(table), "digit 10: not 12 x 17");

  data.digits[10].resize(20);  // shorter than its header says
  EXPECT_FALSE(read_planar_sprite(data.digits[10]));
}

}  // namespace
}  // namespace gfx
