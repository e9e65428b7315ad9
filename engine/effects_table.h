// How table programs differ in the operator menu, the fades, the screenshot, the ball drawing
// with its trigger dispatch and the message effects, as data and hooks one table program states.
// A default-constructed EffectsTable holds the standard rows; each table builds its own from
// them (or from the later tables' rows) and adds its hooks (event handlers, ball art).
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engine/context.h"
#include "engine/physics/physics_table.h"

namespace engine {

// A rule handler for one trigger colour, entered with that colour.
using EventHandler = void (*)(Engine&, uint8_t colour);
constexpr int kFirstEventColour = 170;
constexpr int kEventColours = 86;  // colours 170 to 255
using PlayfieldEventTable = std::array<EventHandler, kEventColours>;

// Walls, flipper and overlay colours are the physics' and the ball drawing's: no rule.
inline void ignore_event(Engine&, uint8_t) {}

// A table's playfield events as it builds them: `at(colour) = handler`; colours left out are
// ignored.
struct PlayfieldEventBuilder {
  constexpr PlayfieldEventBuilder() { table.fill(ignore_event); }
  constexpr EventHandler& operator()(int colour) {
    return table[size_t(colour - kFirstEventColour)];
  }
  PlayfieldEventTable table{};
};

// A sound effect started at once: effect number in the low byte, pan hint in the high byte.
constexpr int16_t kNoEffect = -1;
constexpr int16_t effect_with_pan(uint8_t effect, uint8_t pan) {
  return int16_t(effect | pan << 8);
}

// Frame numbers and sounds of the message styles that differ between tables.
struct MessageTimings {
  uint16_t break_up_start = 100;  // style 1: motion, fade and sound from here
  int16_t break_up_sound = 13;
  uint16_t hold_fade_start = 150;  // style 6
  uint16_t slide_start = 100;      // styles 8 and 9: move for 81 frames, sound one frame later
  int16_t slide_sound = 14;
  uint16_t fountain_start = 150;  // style 10
  int16_t fountain_sound = 13;
  uint16_t rise_start = 120;  // style 11: move for 31 frames, sound one frame later
  int16_t rise_sound = 14;
};

constexpr int kRampPassListSize = 4;

struct EffectsTable {
  // Operator menu and shutdown.
  int16_t quit_prompt_row = 160;
  bool menu_param_editor = true;  // F1
  bool menu_screenshot = true;    // F10
  bool menu_timing_bars = true;   // F9
  bool game_over_screen_in_demo = false;

  // Messages.
  MessageTimings message{};
  bool demo_caption_replaces_messages = false;  // in demo mode every message becomes "DEMO"
  Hook after_show_message = nullptr;            // runs after every message shown

  // Ball drawing: colour bands of the picture under the ball.
  ColourRange overlay{176, 197};
  ColourRange trigger{198, 255};
  ColourRange ramp_overlay{};
  ColourRange ramp_trigger{195, 255};
  int16_t last_scanned_row = 398;
  // Scan gating beyond the cooldown: a colour dispatched whatever the cooldown (-1 none), and a
  // hook that holds every dispatch while it answers true.
  int16_t cooldown_free_colour = -1;
  bool (*dispatch_held)(const Engine&) = nullptr;

  // Trigger dispatch: colours dispatched on the ramp level (0 ends the list).
  std::array<uint8_t, kRampPassListSize> ramp_pass_list{241};
  const PlayfieldEventTable* playfield_events = nullptr;
  // Runs after every colour offered to the dispatcher, handled or refused (table3's common
  // tail, table4's).
  Hook after_dispatch = nullptr;

  // The ball picture: short-form LinearSprite (width 15, height 14, 210 pixels, 0 transparent).
  std::span<const uint8_t> ball_sprite_template{};
};

// The standard rows as the later tables share them: the ball scan reaches the picture's last row.
EffectsTable later_effects_rows();

}  // namespace engine
