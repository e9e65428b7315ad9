#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/message_motion.h"
#include "engine/messages.h"
#include "engine/tests/effects_fixture.h"

namespace engine {
namespace {

class MessagesTest : public test::EffectsTest {
 protected:
  explicit MessagesTest(int table = 1, bool dense = false) : EffectsTest(table, dense) {}

  std::vector<uint16_t> dots() const {
    std::vector<uint16_t> d;
    for (int i = 0; i < kMaxMessageDots && g.message_dots[i] != 0; ++i)
      d.push_back(g.message_dots[i]);
    return d;
  }
  // Runs animate_message until message_frame reaches f (the style's frame number).
  void animate_to(int f) {
    while (g.message_frame != 0 && g.message_frame < f) animate_message(e);
  }
};

// With the one-dot test fonts each character's dot is where it begins.
TEST_F(MessagesTest, CentringAndLengthLimits) {
  struct Case {
    int chars;
    uint8_t font;
    bool shown;
    uint16_t first_dot;  // when shown
  };
  const Case cases[] = {
      {4, kFontLarge, true, message_at(160, 129)},  // "TILT": width 64
      {30, kFontSmall, true, message_at(160, 41)},  // width 240
      {31, kFontSmall, false, 0},                   // more than 30 characters
      {20, kFontLarge, true, message_at(160, 1)},   // width 320
      {21, kFontLarge, false, 0},                   // width 336
      {29, kFontMedium, true, message_at(160, 1)},  // width 319
      {40, kFontMediumAt, true, message_at(160)},   // not centred: no test at all
  };
  for (const Case& c : cases) {
    show_message(e, "OLD", kFontLarge, 6, message_at(20));
    const auto before = dots();
    show_message(e, std::string(size_t(c.chars), 'X'), c.font, 6, message_at(160));
    const auto after = dots();
    if (!c.shown) {
      EXPECT_EQ(after, before) << c.chars << " characters in font " << int(c.font);
      continue;
    }
    ASSERT_EQ(after.size(), size_t(c.chars)) << int(c.font);
    EXPECT_EQ(after.front(), c.first_dot) << c.chars << " characters in font " << int(c.font);
    EXPECT_EQ(g.message_frame, 1);
    EXPECT_EQ(dac(255), (std::array<uint8_t, 3>{63, 63, 63}));
  }
}

TEST_F(MessagesTest, TextEndsAtItsZeroByte) {
  show_message(e, std::string_view("AB\0CDEF", 7), kFontLarge, 0, message_at(160));
  EXPECT_EQ(dots().size(), 2u);
  EXPECT_EQ(dots().front(), message_at(160, 160 - 16 + 1));
}

// The dots stand in colour 255 over what was there; ending the message puts that back.
TEST_F(MessagesTest, DotsAreDrawnAndThePageIsPutBack) {
  const uint16_t at = message_at(100, 0);
  set_window_pixel(message_at(100, 153), 7);
  show_message(e, "A", kFontLarge, 0, at);  // one character: column 153
  const uint16_t dot = dots().front();
  ASSERT_EQ(dot, message_at(100, 153));
  animate_message(e);
  EXPECT_EQ(window_pixel(dot), 255);
  end_message(e);
  animate_message(e);
  EXPECT_EQ(window_pixel(dot), 7);
  EXPECT_EQ(g.message_frame, 0);
  animate_message(e);  // idle: nothing drawn
  EXPECT_EQ(window_pixel(dot), 7);
}

// Each page keeps its own save list: page A's dots come back when page A is drawn again.
TEST_F(MessagesTest, ReplacedMessageVanishesPageByPage) {
  const uint16_t page_a = gfx::kPageA, page_b = gfx::kPageB;
  show_message(e, "A", kFontLarge, 0, message_at(50));
  const uint16_t old_dot = dots().front();
  draw_page(page_a, 0);
  animate_message(e);
  draw_page(page_b, 0);
  animate_message(e);
  show_message(e, "A", kFontLarge, 0, message_at(90));
  const uint16_t new_dot = dots().front();

  draw_page(page_a, 0);
  animate_message(e);
  EXPECT_EQ(window_pixel(old_dot), 0);
  EXPECT_EQ(window_pixel(new_dot), 255);
  draw_page(page_b, 0);
  EXPECT_EQ(window_pixel(old_dot), 255);  // until page B is drawn again
  restore_message_dots(e);
  EXPECT_EQ(window_pixel(old_dot), 0);
}

TEST_F(MessagesTest, HoldStyleFadesFrom63AtFrame150To1AtFrame212) {
  show_message(e, "HOLD", kFontLarge, 6, message_at(100));
  animate_to(149);
  EXPECT_EQ(dac(255)[0], 63);
  animate_message(e);  // f = 150
  EXPECT_EQ(dac(255), (std::array<uint8_t, 3>{63, 63, 63}));
  EXPECT_EQ(g.message_frame, 150);
  animate_message(e);
  EXPECT_EQ(dac(255)[0], 62);
  animate_to(211);
  EXPECT_EQ(dac(255)[0], 2);
  EXPECT_EQ(window_pixel(dots().front()), 255);
  animate_message(e);  // f = 212: written 1, the last frame, nothing drawn
  EXPECT_EQ(dac(255)[0], 1);
  EXPECT_EQ(g.message_frame, 0);
  EXPECT_EQ(window_pixel(dots().front()), 0);
}

// Moves of 4 pixels from f = 100 to 180 with sound 14 at 101; a dot from column 200 dies on its
// 49th move (column 4).
TEST_F(MessagesTest, SlideLeftScheduleSoundAndDeath) {
  g.sound_fx_on = 1;
  show_message(e, "AA", kFontLargeAt, 8, message_at(60, 200));
  animate_to(99);
  EXPECT_EQ(dots()[0], message_at(60, 200));
  animate_message(e);  // f = 100: first move
  EXPECT_EQ(dots()[0], message_at(60, 196));
  EXPECT_EQ(g.speaker_request, kNoSound);
  animate_message(e);  // f = 101
  EXPECT_EQ(g.speaker_request, 14);
  animate_to(147);  // 48 moves
  EXPECT_EQ(dots()[0], message_at(60, 8));
  animate_message(e);  // the 49th
  EXPECT_EQ(dots()[0], kDeadDot);
  animate_to(180);
  EXPECT_EQ(g.message_frame, 180);
  animate_message(e);
  EXPECT_EQ(g.message_frame, 0);
}

// The motion line: each value reaches dot k one frame after dot k - 1.
TEST_F(MessagesTest, WaveRipplesFromTheFirstDot) {
  show_message(e, "AAA", kFontLarge, 2, message_at(80));
  const auto start = dots();
  animate_to(100);  // the first value enters the line; no dot moves yet
  EXPECT_EQ(dots(), start);
  animate_message(e);  // f = 101
  EXPECT_EQ(dots()[0], start[0] - 2);
  EXPECT_EQ(dots()[1], start[1]);
  animate_message(e);  // f = 102
  EXPECT_EQ(dots()[0], start[0] - 4);
  EXPECT_EQ(dots()[1], start[1] - 2);
  EXPECT_EQ(dots()[2], start[2]);
}

TEST_F(MessagesTest, FlagWavesUntilEnded) {
  show_message(e, "FLAG", kFontLarge, 3, message_at(80));
  for (int i = 0; i < 2000; ++i) animate_message(e);
  EXPECT_EQ(g.message_frame, 1);
  end_message(e);
  animate_message(e);
  EXPECT_EQ(g.message_frame, 0);
}

TEST_F(MessagesTest, BreakUpStartsAtOnceAtFullBrightness) {
  show_message(e, "GAME OVER", kFontLarge, 5, message_at(90));
  animate_message(e);
  const auto before = dots();
  break_up_message(e);
  animate_message(e);
  EXPECT_EQ(dac(255)[0], 63);
  EXPECT_EQ(dots()[0], uint16_t(before[0] + kBreakUpMoves[0].offset()));
  EXPECT_EQ(dots()[1], uint16_t(before[1] + kBreakUpMoves[1].offset()));
}

TEST(MessageMotion, TablesRestartAsTheirStylesDo) {
  struct Case {
    const char* name;
    const MotionTable* table;
    int first_cycle;
    int later_cycle;
  };
  const Case cases[] = {{"wave", &kWaveLeft, 36, 36},
                        {"flag", &kFlag, 34, 35},
                        {"drop", &kDrop, 8, 9},
                        {"snake", &kSnake, 178, 179}};
  for (const Case& c : cases) {
    uint16_t phase = 0;
    std::vector<int16_t> taken;
    for (int i = 0; i < c.first_cycle + 2 * c.later_cycle; ++i)
      taken.push_back(next_motion(*c.table, phase));
    const auto& moves = c.table->moves;
    for (int i = 0; i < c.first_cycle; ++i) ASSERT_EQ(taken[i], moves[i].offset()) << c.name << i;
    for (int cycle = 0; cycle < 2; ++cycle) {
      const int at = c.first_cycle + cycle * c.later_cycle;
      const int lead = c.later_cycle - c.first_cycle;  // the first value taken once more
      for (int i = 0; i < c.later_cycle; ++i)
        ASSERT_EQ(taken[at + i], moves[std::max(0, i - lead)].offset())
            << c.name << " cycle " << cycle << " " << i;
    }
  }
}

class DenseMessagesTest : public MessagesTest {
 protected:
  DenseMessagesTest() : MessagesTest(1, true) {}
};

// 40 large characters of 49 dots: only 1,018 are kept, and the save lists hold them all.
TEST_F(DenseMessagesTest, DotsBeyondTheSaveListAreDropped) {
  show_message(e, std::string(40, 'W'), kFontLargeAt, 0, message_at(20));
  EXPECT_EQ(dots().size(), size_t(kMaxMessageDots));
  animate_message(e);
  EXPECT_EQ(g.message_save_a[kMaxMessageDots], 0u);
  end_message(e);
  animate_message(e);
  EXPECT_EQ(window_pixel(dots().front()), 0);
}

class DemoCaptionTest : public MessagesTest {
 protected:
  DemoCaptionTest() : MessagesTest(2) {}
};

TEST_F(DemoCaptionTest, EveryMessageBecomesTheDemoCaptionInDemoMode) {
  g.demo = 1;
  show_message(e, "JACKPOT", kFontMedium, 8, message_at(40));
  EXPECT_EQ(dots().size(), 4u);
  EXPECT_EQ(dots().front(), message_at(180, 129));
  EXPECT_EQ(g.message_style, 0);
}

}  // namespace
}  // namespace engine
