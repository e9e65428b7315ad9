/*
 * Drives the operator menu and the shutdown it can lead to by scripting key taps on the emulated
 * machine, then checks game state, displayed frame counts, driver calls, interrupt vectors, the
 * timer, the video mode and the launcher mailbox. Taps are scheduled before run_menu, and the menu
 * reads them as frames pass; each tap's returned frame is passed to the next tap so the keys
 * follow one another. run_menu turns the ProgramExit thrown at the end of the program into its
 * exit code. ShutdownTest installs its own vectors and saved state so the restore can be compared.
 * FadeTest calls the fades directly.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/operator_menu.h"
#include "engine/palette_fade.h"
#include "engine/player_block.h"
#include "engine/scan_codes.h"
#include "engine/shutdown.h"
#include "engine/tests/effects_fixture.h"
#include "platform/pit.h"

namespace engine {
namespace {

class MenuTest : public test::EffectsTest {
 protected:
  explicit MenuTest(int table = 1) : EffectsTest(table) {
    // Each parameter gets its own value, 0x0328 for the first and 0x0329 for the second, so a
    // changed or swapped parameter shows. The shared high byte 0x03 lets the editor tests check
    // that only the low byte is written.
    for (std::size_t i = 0; i < kPhysicsParamOrder.size(); ++i)
      g.params.*kPhysicsParamOrder[i] = uint16_t(0x0300 + 40 + i);
  }

  // Runs the menu with the keys scripted; the exit code when the program ended, -1 when the
  // menu returned.
  int run_menu(MenuEntry entry = MenuEntry::kPrompt) {
    // The menu ends the program by throwing, so a normal return means the menu went back to the
    // game.
    try {
      operator_menu(e, entry);
    } catch (const pc::ProgramExit& exit) {
      return exit.code;
    }
    return -1;
  }

  // BIOS INT 10h with AH = 0x0F returns the current video mode in AL.
  uint8_t video_mode() {
    pc::Regs r;
    r.ax = 0x0F00;
    m.intr(0x10, r);
    return r.al();
  }
};

TEST_F(MenuTest, EscThenNReturnsWithThePromptGone) {
  const auto params = g.params;
  // N is tapped on frame 3 and no Esc is scripted, so this test checks the state on the way back
  // when N answers the prompt.
  tap(3, scan::kN);
  const uint64_t start = m.frames_displayed();
  EXPECT_EQ(run_menu(), -1);
  EXPECT_EQ(g.message_frame, 0);
  EXPECT_EQ(m.frames_displayed() - start, 3u + 2u);  // N seen on the third frame, then two
  EXPECT_EQ(g.params, params);
  EXPECT_EQ(g.debug_keys_off, 1);
}

// F1 opens the editor, and the two digits 1 and 7 give the first parameter a low byte of 17 while
// its high byte stays 0x03. Esc leaves the editor, and N two frames later answers the prompt.
TEST_F(MenuTest, EditorTakesTwoDigitsPerParameterUntilEsc) {
  uint64_t at = tap(2, scan::kF1);
  at = tap(at, scan::kDigit1);
  at = tap(at, scan::kDigit1 + 6);  // "7"
  at = tap(at, scan::kEsc);
  tap(at + 2, scan::kN);
  EXPECT_EQ(run_menu(), -1);
  EXPECT_EQ(g.params.restitution_x, 0x0300 + 17);
  for (std::size_t i = 1; i < kPhysicsParamOrder.size(); ++i)
    EXPECT_EQ(g.params.*kPhysicsParamOrder[i], 0x0300 + 40 + i) << i;
}

TEST_F(MenuTest, EditorSetsEveryParameterAndKeepsTheHighBytes) {
  uint64_t at = tap(2, scan::kF1);
  // Ten pairs of "0" and "5", one pair per parameter, set each low byte to 5, so every parameter
  // becomes 0x0305.
  for (int p = 0; p < 10; ++p) {
    at = tap(at, scan::kDigit0);
    at = tap(at, scan::kDigit1 + 4);  // "5"
  }
  at = tap(at + 3, scan::kDigit1 + 8);  // a digit after the editor is not taken
  tap(at, scan::kN);
  EXPECT_EQ(run_menu(), -1);
  for (auto field : kPhysicsParamOrder) EXPECT_EQ(g.params.*field, 0x0305);
}

// By the expected results, B puts a test ball in slot 1 at (100, 210) moving left at 40, and F9
// turns the timing bars on. The debug keys stay on here, unlike after Esc and N.
TEST_F(MenuTest, TestBallDebugKeysAndTimingBars) {
  uint64_t at = tap(2, scan::kB);
  at = tap(at, scan::kF9);
  tap(at, scan::kJ);
  EXPECT_EQ(run_menu(), -1);
  EXPECT_EQ(g.balls.ball_active[1], 1);
  EXPECT_EQ(g.balls.ball_x[1], 100);
  EXPECT_EQ(g.balls.ball_y[1], 210);
  EXPECT_EQ(g.balls.ball_vx[1], -40);
  EXPECT_EQ(g.balls.ball_vy[1], 0);
  EXPECT_EQ(g.timing_bars, 1);
  EXPECT_EQ(g.debug_keys_off, 0);
}

class Table6MenuTest : public MenuTest {
 protected:
  Table6MenuTest() : MenuTest(6) {}
};

// On table 6, F1, the digits, F9 and F10 change nothing. A screenshot would have ended the
// program, so the -1 from run_menu also shows that F10 took none.
TEST_F(Table6MenuTest, HasNoEditorNoTimingBarsAndNoScreenshot) {
  const auto params = g.params;
  uint64_t at = tap(2, scan::kF1);
  at = tap(at, scan::kDigit1);
  at = tap(at, scan::kDigit1);
  at = tap(at, scan::kF9);
  at = tap(at, scan::kF10);
  tap(at, scan::kN);
  EXPECT_EQ(run_menu(), -1);
  EXPECT_EQ(g.params, params);
  EXPECT_EQ(g.timing_bars, 0);
}

// The shutdown: fade, both channels stopped, music on and final stop while the handlers are
// still in place, then video mode, vectors and timer, and the mailbox with every score.
class ShutdownTest : public MenuTest {
 protected:
  // Only handle 7 is expected in a stop call, {3, 2, 7}, and 0xFF gives no call. The old vectors
  // are saved so the shutdown's restore can be compared against them.
  ShutdownTest() {
    connect_driver();
    g.fx_handles = {7, 0xFF};
    g.saved_video_mode = 3;
    g.old_int8 = {0xF000, 0x0008};
    g.old_int9 = {0xF000, 0x0009};
    // Stand-ins for the table's handlers: they only acknowledge their interrupt.
    for (pc::FarPtr handler : {kOurTimer, kOurKeyboard})
      m.register_far(handler, [this](pc::Regs&) { m.out(0x20, 0x20); });
    m.set_vector(8, kOurTimer);
    m.set_vector(9, kOurKeyboard);
  }

  // Reads four bytes from 0x3000:(0x12 + 4p), most significant first, as a little-endian value.
  // For player 2 (p = 1) it reads offsets 0x19 down to 0x16.
  uint32_t mailbox_score(int p) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = v << 8 | m.peek(0x3000, uint16_t(0x10 + 2 + 4 * p + i));
    return v;
  }

  static constexpr pc::FarPtr kOurTimer{0x2000, 0x0100};
  static constexpr pc::FarPtr kOurKeyboard{0x2000, 0x0200};
};

TEST_F(ShutdownTest, YWritesTheMailboxAfterReleasingEverythingInOrder) {
  struct Case {
    uint8_t players;
    uint8_t current;
    std::array<uint32_t, 4> expected;
  };
  // With 4 players and player 3 current, the records give 1111, 2222 and 4444, and slot 3 takes
  // the live score 987654. With 1 player only slot 1 is filled and the rest read 0.
  const Case cases[] = {{4, 3, {1111, 2222, 987654, 4444}}, {1, 1, {987654, 0, 0, 0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.players));
    g.players = c.players;
    g.current_player = c.current;
    for (auto& record : g.player_records) record.fill(0);
    for (int p = 0; p < c.players; ++p) write_le32(&g.player_records[p][kScoreAt], 1111 * (p + 1));
    set_player_score(g, 987654);
    // Each case runs the whole shutdown again, so the logs and both vectors are reset first.
    driver_calls.clear();
    keyboard_vector_at_calls.clear();
    m.set_vector(9, kOurKeyboard);
    m.set_vector(8, kOurTimer);
    tap(2, scan::kY);

    const uint64_t start = m.frames_displayed();
    EXPECT_EQ(run_menu(), 0);
    EXPECT_GE(m.frames_displayed() - start, 2u + 18u);  // the fade-out ran
    EXPECT_EQ(driver_calls, (std::vector<test::DriverCall>{{3, 2, 7}, {2, 3, 0}, {2, 4, 0}}));
    // The keyboard vector is checked at each of the three driver calls and is still ours each
    // time.
    EXPECT_EQ(keyboard_vector_at_calls, std::vector<pc::FarPtr>(3, kOurKeyboard));
    EXPECT_EQ(m.vector(9), g.old_int9);
    EXPECT_EQ(m.vector(8), g.old_int8);
    EXPECT_EQ(m.pit().mode(0), 3);
    // Channel 0 is back to mode 3 with the full 65536 divisor, the BIOS default.
    EXPECT_EQ(m.pit().period(), 65536u);
    EXPECT_EQ(video_mode(), 3);
    EXPECT_EQ(m.peek(0x3000, 0x10), 'S');
    EXPECT_EQ(m.peek(0x3000, 0x11), 'C');
    for (int p = 0; p < 4; ++p) EXPECT_EQ(mailbox_score(p), c.expected[p]) << "player " << p + 1;
  }
}

TEST_F(ShutdownTest, NoTimerLeavesThePitAndInt8Alone) {
  g.no_timer = 1;
  // 0x34 selects channel 0, low byte then high byte, mode 2. The two data writes load the divisor
  // 0x189C.
  m.out(0x43, 0x34);  // a rate of our own, mode 2
  m.out(0x40, 0x9C);
  m.out(0x40, 0x18);
  EXPECT_EQ(run_menu(MenuEntry::kShutDown), 0);
  EXPECT_EQ(m.vector(8), kOurTimer);
  EXPECT_EQ(m.pit().mode(0), 2);
  EXPECT_EQ(m.vector(9), g.old_int9);
}

TEST_F(ShutdownTest, WithoutTheDriverNothingIsWrittenForTheLauncher) {
  // With no driver there are no calls, and the mailbox byte set to 0xAA before the run must
  // survive.
  g.driver_present = 0;
  m.poke(0x3000, 0x10, 0xAA);
  EXPECT_EQ(run_menu(MenuEntry::kShutDown), 0);
  EXPECT_TRUE(driver_calls.empty());
  EXPECT_EQ(m.peek(0x3000, 0x10), 0xAA);
}

// In demo mode any key ends the program at once, with no prompt and (table1) no game-over
// screen even at game over.
TEST_F(ShutdownTest, DemoKeyEndsWithoutPromptOrGameOverScreen) {
  g.demo = 1;
  g.game_over = 1;
  const uint64_t start = m.frames_displayed();
  EXPECT_EQ(run_menu(), 0);
  // The 18 frames are the fade-out alone. No message frame shows that no prompt or game-over text
  // was started.
  EXPECT_EQ(m.frames_displayed() - start, 18u);
  EXPECT_EQ(g.message_frame, 0);
}

class FadeTest : public MenuTest {};

// The fade-in stops after 17 frames short of the brightest values; the fade-out ends at 0, 1 or
// 2 after 18 frames.
TEST_F(FadeTest, FadesRunTheirFramesAndEndWhereTheStepsLeadThem) {
  struct Case {
    void (*fade)(Engine&);
    std::array<uint8_t, 768> GameState::*start_values;
    uint64_t frames;
    std::array<uint8_t, 6> from;
    std::array<uint8_t, 6> shown;
  };
  const Case cases[] = {
      {fade_palette_in,
       &GameState::palette,
       17,
       {176, 180, 200, 240, 252, 4},
       {44, 44, 49, 57, 60, 1}},
      {fade_palette_out,
       &GameState::palette_current,
       18,
       {51, 52, 59, 60, 63, 0},
       {0, 1, 1, 2, 2, 0}},
  };
  for (const Case& c : cases) {
    // Index 30 onward holds the three bytes of colour 10 and of colour 11. For example, the
    // fade-in starts colour 10's red at 176 and expects 44 in the DAC.
    for (int i = 0; i < 6; ++i) (g.*c.start_values)[30 + i] = c.from[i];
    const uint64_t start = m.frames_displayed();
    c.fade(e);
    EXPECT_EQ(m.frames_displayed() - start, c.frames);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(vga.dac()[30 + i], c.shown[i]) << int(c.from[i]);
  }
}

// table4 and table6 spare colour 255, the message colour, once their game has ended.
TEST_F(FadeTest, CountedFadeSparesTheMessageColour) {
  // A count of 255 fades colours 0 to 254 only. Colour 255 is written as 50 straight through the
  // DAC ports (index at 0x3C8, three data bytes at 0x3C9) and must keep that value while colour
  // 254 goes to 0.
  g.fade_colour_count = 255;
  g.palette_current.fill(40);
  m.out(0x3C8, 255);
  for (int i = 0; i < 3; ++i) m.out(0x3C9, 50);
  fade_palette_out(e);
  EXPECT_EQ(vga.dac()[3 * 254], 0);
  EXPECT_EQ(vga.dac()[3 * 255], 50);
}

}  // namespace
}  // namespace engine
