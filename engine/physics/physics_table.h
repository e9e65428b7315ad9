// What one table program changes in the substep, the bounce and the flippers: data rows and
// hooks. A default-constructed PhysicsTable holds the standard values; each table builds its own
// rows from them (its hooks and flipper shapes are filled in by the table program).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>

#include "engine/physics/flipper_palette_lists.h"
#include "engine/physics/physics_state.h"

namespace engine {

// Colour indexes first..last of a picture; an empty range (first > last) matches nothing.
struct ColourRange {
  uint8_t first = 1;
  uint8_t last = 0;
  constexpr bool contains(uint8_t colour) const { return colour >= first && colour <= last; }
  friend constexpr bool operator==(ColourRange, ColourRange) = default;
};

// Which byte must be 0 for the kicker hook to be called.
enum class KickerGate : uint8_t {
  kTriggerCooldown,  // PhysicsState::trigger_cooldown
  kKickerCooldown,   // SubstepState::kicker_cooldown, the table's own
};

// Offsets into the picture's lower half (rows 200-399): (row - 200) * 320 + column.
using PixelList = std::span<const uint16_t>;
// A PixelList stored as its 16-bit count followed by the offsets.
inline PixelList pixel_list(const uint16_t* counted) { return {counted + 1, counted[0]}; }
using FlipperShapes = std::array<std::array<PixelList, 10>, 2>;  // [side][position]

struct Rgb {
  uint8_t r, g, b;  // 6-bit DAC values
  friend constexpr bool operator==(Rgb, Rgb) = default;
};

// 256 colours of three 6-bit values, as last faded into the DAC.
using DacPalette = std::array<uint8_t, 768>;

// How a pair's level becomes a DAC colour.
enum class FlipperDacSource : uint8_t {
  kLevelGrey,     // (level, level, level)
  kFixed,         // shown_colour / hidden_colour
  kPaletteEntry,  // the colour of shown_entry / hidden_entry in the palette faded into the DAC
};

struct FlipperPalette {
  uint8_t shown_level = 23;  // levels written into the lists
  uint8_t hidden_level = 8;
  FlipperDacSource source = FlipperDacSource::kLevelGrey;
  uint8_t shown_from_level = 14;  // a pair with at least this level is shown
  Rgb shown_colour{};
  Rgb hidden_colour{};
  uint8_t shown_entry = 0;
  uint8_t hidden_entry = 0;
};

// The kicker hook: picture offset of the probe pixel (its colour is the kicker colour),
// probe number 1-48, ball slot. Runs inside the timer interrupt: it changes state only.
using KickerHook = std::function<void(PhysicsState&, uint32_t picture_offset, int probe, int slot)>;
// The factors of the flipper kicks for the x and y kick tables (top) and the kick direction
// (face); the engine's are P3, P4, P5 and P6.
struct FlipperKickFactors {
  int16_t top_x, top_y, face_x, face_y;
};
// The restitution divisors of a reflection, before the ramp level adds P8 and P7.
struct Restitution {
  uint16_t x, y;
};
using KickFactorHook = std::function<FlipperKickFactors(const PhysicsState&, int slot)>;
struct PhysicsTable;
// A table's own bounce (called by the substep and by collide_balls) and flipper step.
using BounceHook = std::function<void(PhysicsState&, const PhysicsTable&, int slot, Restitution)>;
using FlipperHook = std::function<void(PhysicsState&, const PhysicsTable&)>;

struct PhysicsTable {
  PhysicsParams default_params{15, 15, 3, 4, 6, 2, 5, 4, 4, 4};

  // Substep.
  uint8_t slots_moved = 5;  // slots 0 .. slots_moved - 1
  int16_t x_step_cap = 4;   // pixels per substep; the vertical cap is always 4
  int16_t x_below_one_becomes = 1;
  ColourRange table_walls{207, 239};
  ColourRange kickers{207, 210};  // table level only; may lie outside table_walls
  ColourRange ramp_walls{195, 198};
  KickerGate kicker_gate = KickerGate::kTriggerCooldown;
  int16_t wall_sound = -1;       // effect posted by a hard 9-probe wall hit; -1 none
  int16_t ball_pair_sound = -1;  // effect posted before every ball-pair test; -1 none

  // Bounce.
  int16_t nudge_sideways = 20;
  bool nudge_with_flipper_keys = true;  // else the nudge keys only
  int8_t nudge_exempt_slot = -1;        // a slot that never gets the nudge impulse
  uint16_t collide_restitution = 35;    // both divisors of collide_balls' reflections

  // Flippers.
  FlipperShapes flipper_shapes{};                // from the table's data
  std::array<int32_t, 2> flipper_shape_shift{};  // added to every offset when written
  FlipperPalette flipper_palette{};
  FlipperPaletteLists flipper_palette_lists{};

  // Hooks. An empty bounce or flipper hook means the engine's own routine.
  KickerHook on_kicker_hit;
  BounceHook bounce_ball;
  FlipperHook move_flippers;
  KickFactorHook flipper_kick_factors;  // in the engine's bounce (table2's upper flipper)

  PhysicsTable();
  // The flipper palette with the lists made from its levels.
  void use_flipper_palette(const FlipperPalette& palette);
};

}  // namespace engine
