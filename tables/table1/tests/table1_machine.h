// A virtual PC with table1 on it: the machine and its VGA, table1's rules and profile from some
// data, and the engine's state. The tests' fixtures build on it.
#pragma once

#include "engine/context.h"
#include "engine/state.h"
#include "engine/table_profile.h"
#include "graphics/generated_art.h"
#include "graphics/graphics.h"
#include "platform/machine.h"
#include "platform/vga.h"
#include "tables/table1/player_state.h"
#include "tables/table1/profile.h"

namespace table1::test {

struct Table1Machine {
  explicit Table1Machine(const Table1Data& data)
      : profile(make_profile(data, rules, views)), graphics(profile.graphics) {
    m.attach_vga(vga);
  }
  Table1Machine(const Table1Machine&) = delete;
  Table1Machine& operator=(const Table1Machine&) = delete;

  pc::Machine m;
  pc::Vga vga{m};
  Table1Rules rules;
  gfx::ArtViews views;
  engine::TableProfile profile;
  gfx::Graphics graphics;
  engine::GameState g;
  engine::Engine e{m, g, graphics, profile, &rules};
};

}  // namespace table1::test
