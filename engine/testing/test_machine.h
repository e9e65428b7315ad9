// The machine a table's tests run on: a virtual PC with its VGA, and (TableMachine) one table
// on it: its rules, the profile made from some data, the graphics and the engine's state.
#pragma once

#include "engine/context.h"
#include "engine/state.h"
#include "engine/table_profile.h"
#include "graphics/generated_art.h"
#include "graphics/graphics.h"
#include "platform/machine.h"
#include "platform/vga.h"

namespace engine::test {

struct TestMachine {
  TestMachine() { m.attach_vga(vga); }
  TestMachine(const TestMachine&) = delete;
  TestMachine& operator=(const TestMachine&) = delete;

  pc::Machine m;
  pc::Vga vga{m};
};

// `make_profile(data, rules, views)` is the table's own; the data must outlive the machine.
template <class Rules>
struct TableMachine : TestMachine {
  template <class Data, class MakeProfile>
  TableMachine(const Data& data, MakeProfile make_profile)
      : profile(make_profile(data, rules, views)), graphics(profile.graphics) {}

  Rules rules;
  gfx::ArtViews views;
  TableProfile profile;
  gfx::Graphics graphics;
  GameState g;
  Engine e{m, g, graphics, profile, &rules};
};

}  // namespace engine::test
