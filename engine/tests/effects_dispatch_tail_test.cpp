// The table's tail after every dispatch, whether the colour's handler ran or was refused.
#include <gtest/gtest.h>

#include "engine/ball_drawing.h"
#include "engine/tests/effects_fixture.h"

namespace engine {
namespace {

class DispatchTail : public test::EffectsTest {
 protected:
  DispatchTail() {
    events.fill([](Engine& en, uint8_t) { en.g.bonus_total += 100; });
    profile.effects.playfield_events = &events;
    profile.effects.after_dispatch = [](Engine& en) { ++en.g.bonus_total; };
  }
  PlayfieldEventTable events{};
};

TEST_F(DispatchTail, RunsAfterHandledAndRefusedColours) {
  dispatch_playfield_event(e, 243);  // handled
  EXPECT_EQ(g.bonus_total, 101u);
  g.tilted = 1;
  dispatch_playfield_event(e, 243);  // refused on the tilted table
  EXPECT_EQ(g.bonus_total, 102u);
  g.tilted = 0;
  g.current_ball_level = 1;
  dispatch_playfield_event(e, 243);  // not on the ramp's pass list
  EXPECT_EQ(g.bonus_total, 103u);
}

}  // namespace
}  // namespace engine
