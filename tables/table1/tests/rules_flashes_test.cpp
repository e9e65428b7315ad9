// The palette flashes and the hole animations as the VGA sees them: DAC entries and the pixels
// of the two video pages, frame by frame.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "graphics/graphics.h"
#include "tables/table1/animations.h"
#include "tables/table1/flashes.h"
#include "tables/table1/tests/rules_fixture.h"

namespace table1::test {
namespace {

using Rgb = std::array<uint8_t, 3>;
// Full intensity in each of the DAC's six-bit components.
constexpr Rgb kBright{63, 63, 63};
constexpr Rgb kDim{8, 8, 8};

// Consecutive repeats removed.
std::vector<int> runs(const std::vector<int>& samples) {
  // For example, {0, 0, 5, 5, 0} becomes {0, 5, 0}. A value that comes back later is kept again.
  std::vector<int> out;
  for (int v : samples)
    if (out.empty() || out.back() != v) out.push_back(v);
  return out;
}

class FlashesTest : public Table1Test {
 protected:
  // Calls `sample` at every displayed frame while `play` runs.
  void sample_frames(const std::function<void()>& play, const std::function<void()>& sample) {
    sampling = sample;
    // The frame observer calls the sampler inside play, so each sample sees the machine as that
    // frame was displayed.
    play();
    sampling = nullptr;
  }
  // The frame number shown at a page position (frames are painted 100 + n), 0 for the floor.
  int frame_at(uint16_t base, int x, int y) {
    const int c = page_pixel(base, x, y);
    // Only values above 100 are frames; the floor and anything at or below 100 read as 0.
    return c > kFrameColourBase ? c - kFrameColourBase : 0;
  }
  // Only the red component is checked.
  bool bright(uint8_t entry) { return dac(entry)[0] == 63; }
  // A frame's 4 x 2 place back to the floor.
  void clear_place(uint16_t base, int x, int y) {
    for (int r = 0; r < 2; ++r)
      for (int k = 0; k < 4; ++k) {
        // Sequencer index 2 enables only the plane holding column x + k, so each poke writes one
        // pixel. 0x0F02 afterwards enables all four planes again.
        m.outw(0x3C4, uint16_t((1 << ((x + k) % 4)) << 8 | 2));
        m.poke(gfx::kVideoSegment, uint16_t(base + (y + r) * 80 + (x + k) / 4), kFloor);
      }
    m.outw(0x3C4, 0x0F02);
  }

  FlashesTest() {
    // The observer is installed for every test, but it does nothing outside sample_frames, where
    // `sampling` is empty.
    m.add_frame_observer([this](pc::Machine&, const pc::Frame&) {
      if (sampling) sampling();
    });
  }
  std::function<void()> sampling;
};

TEST_F(FlashesTest, StartUpLeavesTheFlashColoursDim) {
  flashes_at_start_up(e);
  EXPECT_EQ(dac(0x9F), kDim);
  EXPECT_EQ(dac(0x90), kDim);
  // Entry 0 ends at 1 in each component, not at kDim.
  EXPECT_EQ(dac(0x00), (Rgb{1, 1, 1}));
}

TEST_F(FlashesTest, AttractScrollLightsEachEntryForSingleFrames) {
  flashes_at_start_up(e);
  std::vector<int> lit_a, lit_b, lit_background;
  // Each listed counter value is the only one at which that entry is bright, so every light lasts
  // a single counter step.
  for (uint16_t k = 0; k < 177; ++k) {
    g.attract_counter = k;
    attract_flashes(e);
    if (bright(0x9F)) lit_a.push_back(k);
    if (bright(0x90)) lit_b.push_back(k);
    if (bright(0x00)) lit_background.push_back(k);
  }
  EXPECT_EQ(lit_a, (std::vector<int>{90, 138, 150}));
  EXPECT_EQ(lit_b, (std::vector<int>{104, 144, 154, 170}));
  // The background lights together with 0x90 at 104, 154 and 170, and together with 0x9F at 150.
  EXPECT_EQ(lit_background, (std::vector<int>{104, 150, 154, 170}));
}

TEST_F(FlashesTest, SlingshotLightningGivesOneBrightFrame) {
  flashes_at_start_up(e);
  struct Case {
    uint8_t counter, entry;
  };
  // Counter 4 flashes 0x90 and counter 2 flashes 0x9F. Either way, only the first of four calls is
  // bright and the counter ends at 0.
  for (const Case& c : {Case{4, 0x90}, Case{2, 0x9F}}) {
    rules.flash_counter = c.counter;
    std::vector<bool> lit;
    for (int frame = 0; frame < 4; ++frame) {
      slingshot_lightning(e);
      lit.push_back(bright(c.entry));
    }
    EXPECT_EQ(lit, (std::vector<bool>{true, false, false, false})) << int(c.entry);
    EXPECT_EQ(rules.flash_counter, 0);
  }
  // A second hit while the entry is bright: the toggles leave it bright.
  rules.flash_counter = 4;
  slingshot_lightning(e);
  rules.flash_counter = 4;
  slingshot_lightning(e);
  slingshot_lightning(e);
  slingshot_lightning(e);
  EXPECT_TRUE(bright(0x90));
}

TEST_F(FlashesTest, TopKickerTimerCountsDownToZero) {
  rules.top_kicker_timer = 2;
  // Three calls on a timer of 2 leave it at 0; the third call doesn't take it below zero.
  for (int i = 0; i < 3; ++i) count_top_kicker_timer(e);
  EXPECT_EQ(rules.top_kicker_timer, 0);
}

TEST_F(FlashesTest, LightningFollowsTheCurveOneValuePerFrame) {
  std::vector<int> b_levels, a_levels;
  sample_frames([this] { flash_lightning_a(e); },
                [&] {
                  b_levels.push_back(dac(0x90)[0]);
                  a_levels.push_back(dac(0x9F)[0]);
                });
  const std::vector<uint8_t>& curve = fixture.lightning_curve;
  // The curve has 54 + 26 + 20 = 100 values, one per frame.
  ASSERT_EQ(b_levels.size(), 100u);
  // Each frame shows the value written after the previous frame's wait.
  for (size_t i = 1; i < 100; ++i) {
    EXPECT_EQ(b_levels[i], curve[i - 1]) << i;
    // Entry 0x9F follows at half the level, rounded down, so curve value 63 gives 31.
    EXPECT_EQ(a_levels[i], curve[i - 1] / 2) << i;
  }
  // After the run, entry 0x90 keeps the last curve value, 43.
  EXPECT_EQ(dac(0x90)[0], 43);
}

TEST_F(FlashesTest, CrystalAnimationDrawsIntoBothPagesAndEndsDim) {
  std::vector<int> face_a, face_b, caption;
  const uint16_t page_a = gfx::kPageA, page_b = gfx::kPageB;
  sample_frames([this] { play_animation_a(e, 5); },
                [&] {
                  face_a.push_back(frame_at(page_a, 69, 10));
                  face_b.push_back(frame_at(page_b, 69, 10));
                  caption.push_back(frame_at(page_a, 123, 2));
                });
  // These are the face frames from the crystal script for step 5; its 18 entries draw elsewhere
  // and leave no run here.
  EXPECT_EQ(runs(face_a), (std::vector<int>{1, 3, 2, 1, 4, 1, 2, 1, 6, 1, 5, 7, 1, 8}));
  EXPECT_EQ(face_a, face_b);
  EXPECT_EQ(runs(caption), (std::vector<int>{0, 13, 17}));  // crystal step 5's caption
  EXPECT_EQ(int(face_a.size()), 100 + 4 * 42);              // the flash and 42 frames held 4 each
  EXPECT_EQ(effects_started, (std::vector<int>{8}));        // thunder after the flash
  EXPECT_EQ(dac(0x90), kDim);
  EXPECT_EQ(dac(0x9F), kDim);
}

TEST_F(FlashesTest, BookAnimationTurnsPagesWithASoundEachTimeFrameOneShows) {
  std::vector<int> book, scroll;
  const uint16_t drawn = gfx::drawn_page_base(graphics);
  sample_frames([this] { play_animation_b(e, 3); },
                [&] {
                  book.push_back(frame_at(drawn, 244, 171));
                  scroll.push_back(frame_at(drawn, 232, 171));
                });
  std::vector<int> pages;
  for (int turn = 0; turn < 4; ++turn)
    for (int f : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1}) pages.push_back(f);
  EXPECT_EQ(runs(book), runs(pages));  // the first frame is drawn before the first sample
  EXPECT_EQ(runs(scroll), (std::vector<int>{0, 11, 15, 18}));  // the LIGHTNING scroll
  // Effect 10 starts eight times: frame 1 appears twice in each of the four turns.
  EXPECT_EQ(effects_started, std::vector<int>(8, 10));
  // The shown page stays floor at the book's place; book frames go to the drawn page only.
  EXPECT_EQ(frame_at(gfx::shown_page_base(graphics), 244, 171), 0);  // the drawn page only
}

TEST_F(FlashesTest, BonepileAnimationShowsTheMillionsDigitAndTheX5) {
  struct Place {
    int x, y;
  };
  const Place places[] = {
      {200, 48}, {164, 101}, {168, 104}, {184, 119}};  // skull, 1,000,000, digit, X5
  struct Case {
    int n;
    bool x5;
    std::vector<int> digit, x5_place;
  };
  const Case cases[] = {
      {3, false, {0}, {0, 4}},       // 1,000,000: the digit slot shows frame 5 again
      {6, true, {0, 9}, {0, 3, 4}},  // digit 4 over the 1, X5
      {12, false, {0, 14}, {0, 4}},  // capped: digit 7
  };
  const uint16_t drawn = gfx::drawn_page_base(graphics);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "n " << c.n << " x5 " << c.x5);
    // Each case starts from floor at the four places, so frames left by the previous case don't
    // appear in its runs.
    for (const Place& p : places) clear_place(drawn, p.x, p.y);
    std::array<std::vector<int>, 4> seen;
    sample_frames([&] { play_animation_c(e, c.n, c.x5); },
                  [&] {
                    for (size_t i = 0; i < 4; ++i)
                      seen[i].push_back(frame_at(drawn, places[i].x, places[i].y));
                  });
    EXPECT_EQ(runs(seen[0]), (std::vector<int>{1, 2}));  // drawn before the first sample
    EXPECT_EQ(runs(seen[1]), (std::vector<int>{0, 5, 6}));
    EXPECT_EQ(runs(seen[2]), c.digit);
    EXPECT_EQ(runs(seen[3]), c.x5_place);
    // Every case holds the game for 26 frame entries of 4 frames each, whatever n and x5 are.
    EXPECT_EQ(int(seen[0].size()), 4 * 26);
  }
}

TEST_F(FlashesTest, OutOfRangeArgumentsPlayFramesThatExist) {
  const auto entries = [](const Script& s) {
    // Copies a script's entries so that two scripts can be compared by value.
    return std::vector<int16_t>(s.view().begin(), s.view().end());
  };
  // Crystal steps 0, 1, 9, 200 and -4 all play step 2's script.
  for (int s : {0, 1, 9, 200, -4})
    EXPECT_EQ(entries(crystal_script(fixture.view.animations, s)),
              entries(crystal_script(fixture.view.animations, 2)))
        << s;
  // The slot entry is step + 8: 10 at step 2 and 16 at step 8.
  EXPECT_EQ(entries(crystal_script(fixture.view.animations, 2))[1], 10);
  EXPECT_EQ(entries(crystal_script(fixture.view.animations, 8))[1], 16);
  // Book step -1 plays step 0's script, and step 9 plays step 5's.
  EXPECT_EQ(entries(book_script(fixture.view.animations, -1)),
            entries(book_script(fixture.view.animations, 0)));
  EXPECT_EQ(entries(book_script(fixture.view.animations, 9)),
            entries(book_script(fixture.view.animations, 5)));
  // Bonepile counts of 1 or less, even with x5, play count 2's script without the X5. Count 40
  // plays count 11's script. Count 2's script begins with frame 15.
  for (int n : {-1, 0, 1})
    EXPECT_EQ(entries(bonepile_script(fixture.view.animations, n, true)),
              entries(bonepile_script(fixture.view.animations, 2, false)));
  EXPECT_EQ(entries(bonepile_script(fixture.view.animations, 40, false)),
            entries(bonepile_script(fixture.view.animations, 11, false)));
  EXPECT_EQ(entries(bonepile_script(fixture.view.animations, 2, false)).front(), 15);
}

}  // namespace
}  // namespace table1::test
