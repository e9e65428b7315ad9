/*
 * Turns a text into a list of dot offsets in the view window. Each frame it runs one step of the
 * chosen style, puts back the bytes saved under the dots of the page being drawn, and draws the
 * dots again in colour 255, saving what lay under them. Each of the two pages has its own save
 * list and recorded window segment. message_frame carries the state: 0 is idle, -1 means restore
 * without a step and then go idle, and other values count the frames of the style's schedule.
 * show_message fills the dot list, which animate_message then steps and draws.
 */
#include "engine/messages.h"

#include <algorithm>
#include <cstdlib>

#include "engine/effects_table.h"
#include "engine/message_motion.h"
#include "engine/sound.h"
#include "engine/state.h"
#include "engine/table_profile.h"
#include "graphics/dot_fonts.h"
#include "graphics/vga_access.h"
#include "graphics/video.h"
#include "platform/machine.h"

namespace engine {
namespace {

constexpr int kRowPixels = 320;
constexpr uint8_t kDotColour = 255;
constexpr int kSlideFrames = 80;  // styles 8 and 9 move on frames start .. start + 80
constexpr int kRiseFrames = 30;   // style 11 moves on frames start .. start + 30

// Save list entry: byte address within the window, plane mask, the byte that was there. The
// mask is never 0, so a whole 0 entry ends the list even for a dot at address 0.
using SaveList = std::array<uint32_t, 1021>;
// The address fills the low 16 bits, the mask bits 16 to 23 and the byte bits 24 to 31. For
// example, address 0x0123, mask 0x11 and byte 7 give 0x07110123. Readers use only the mask's low
// nibble.
constexpr uint32_t save_entry(uint16_t address, uint8_t mask, uint8_t byte) {
  return address | uint32_t(mask) << 16 | uint32_t(byte) << 24;
}

// Offset 1285 is row 4, column 5.
int column_of(uint16_t offset) { return offset % kRowPixels; }
int row_of(uint16_t offset) { return offset / kRowPixels; }

// Live dots: up to the list's 0, at most what one save list holds.
int dot_count(const GameState& g) {
  // Stops at the list's 0 or at kMaxMessageDots (1018), so a full list plus its 0 fits the 1021
  // save entries.
  int n = 0;
  while (n < kMaxMessageDots && g.message_dots[n] != 0) ++n;
  return n;
}

// This index picks both the save list and the entry of dot_save_segments.
int page_index(const GameState& g) { return g.displayed_page_base == gfx::kPageB ? 1 : 0; }
SaveList& save_list(GameState& g, int page) { return page ? g.message_save_b : g.message_save_a; }

void put_back(pc::Machine& m, GameState& g, int page) {
  // Bytes go back into the segment recorded when they were saved, not the current window, so they
  // land where they were taken even after the view has moved.
  SaveList& list = save_list(g, page);
  const uint16_t segment = g.dot_save_segments[page];
  gfx::MaskedWriter out(m);
  for (uint32_t entry : list) {
    if (entry == 0) break;
    out.put(uint8_t(entry >> 16 & 0x0F), segment, uint16_t(entry), uint8_t(entry >> 24));
  }
  // Emptying the list makes a second put_back on the same page do nothing.
  list[0] = 0;
  // Restores the full plane mask so that later ordinary writes reach all four planes.
  gfx::set_map_mask(m, gfx::kAllPlanes);
}

void play_effect(Engine& e, int16_t sound) {
  // The low byte and high byte of sound are passed as the two arguments; kNoEffect plays nothing.
  if (sound != kNoEffect) play_sound_effect(e, uint8_t(sound), uint8_t(sound >> 8));
}

// Colour 255 takes the level, which then drops; the frame that writes 1 or less is the last.
void fade_step(Engine& e) {
  GameState& g = e.g;
  gfx::set_dac_entry(e.machine, kDotColour, g.message_level, g.message_level, g.message_level);
  // Starting from 62, the levels 62 down to 1 are written, so the fade lasts 62 frames before the
  // message ends.
  if (g.message_level <= 1) g.message_frame = -1;
  --g.message_level;
}

template <class Dies>
void move_live_dots(GameState& g, int16_t by, Dies dies) {
  const int n = dot_count(g);
  for (int i = 0; i < n; ++i) {
    uint16_t& dot = g.message_dots[i];
    // Dead dots hold kDeadDot (1), not 0, so they keep their place in the list without ending it
    // and are never moved again.
    if (dot == kDeadDot) continue;
    dot = uint16_t(dot + by);
    if (dies(dot)) dot = kDeadDot;
  }
}

// Each value travels one line entry further per frame; the dots of entry k move by the value
// that entered the line k + 1 frames ago.
template <class Dies>
void ripple(GameState& g, const MotionTable& table, int group, Dies dies) {
  int16_t passed = next_motion(table, g.message_phase);
  const int n = dot_count(g);
  // The loop covers ceil(n / group) line entries. For example, 20 dots in groups of 7 use entries
  // 0 to 2, and the last entry moves dots 14 to 19.
  for (int k = 0; k * group < n; ++k) {
    // show_message fills the line with 0, so far entries stand still until the first values reach
    // them.
    const int16_t old = int16_t(g.message_motion[k]);
    g.message_motion[k] = uint16_t(passed);
    for (int i = k * group; i < std::min(n, (k + 1) * group); ++i) {
      uint16_t& dot = g.message_dots[i];
      if (dot == kDeadDot) continue;
      dot = uint16_t(dot + old);
      if (dies(dot)) dot = kDeadDot;
    }
    passed = old;
  }
}

constexpr auto kNeverDies = [](uint16_t) { return false; };
// A dot dies in the ten leftmost columns.
constexpr auto kLeftEdge = [](uint16_t dot) { return column_of(dot) <= 10; };

void break_up_step(GameState& g) {
  const int n = dot_count(g);
  for (int i = 0; i < n; ++i) {
    uint16_t& dot = g.message_dots[i];
    if (dot == kDeadDot) continue;
    // Dot i always uses entry i % 50, so dots 0 and 50 fly alike.
    dot = uint16_t(dot + kBreakUpMoves[i % 50].offset());
    const int column = column_of(dot), row = row_of(dot);
    // A dot dies within 7 pixels of the left, right or top edge, or below row 195.
    if (column < 7 || column > 313 || row < 7 || row > 195) dot = kDeadDot;
  }
}

// Every dot rises at its own speed while the fall speed grows; dead dots are moved too.
void fountain_step(GameState& g) {
  const int n = dot_count(g);
  for (int i = 0; i < n; ++i) {
    // Taking minus the absolute value makes every dot rise. An entry of dy 2, dx 5 (offset 645)
    // gives -645, which is 2 rows up and 5 pixels left, the same as for dy -2, dx -5.
    const int16_t rise = int16_t(-std::abs(kBreakUpMoves[i % 25].offset()));
    // No dot dies here; the fade alone ends this style.
    g.message_dots[i] = uint16_t(g.message_dots[i] + rise + g.message_fall);
  }
}

// Styles with a schedule count message_frame up first; f is the count after that.
void motion_step(Engine& e) {
  GameState& g = e.g;
  const MessageTimings& t = e.table.effects.message;
  // show_message sets message_frame to 1, so the first step sees f = 2; after break_up_message's
  // 500, it sees 501.
  const auto counted = [&g] { return ++g.message_frame; };
  switch (g.message_style) {
    case style::kBreakUp: {
      const int f = counted();
      if (f < t.break_up_start) break;
      // When the count jumps past break_up_start, as after break_up_message when the start is
      // below 501, the sound and the reset to 62 are skipped and the fade starts from the level
      // already set.
      if (f == t.break_up_start) {
        g.message_level = 62;
        play_effect(e, t.break_up_sound);
      }
      fade_step(e);
      break_up_step(g);
      break;
    }
    case style::kWaveLeft: {
      const int f = counted();
      if (f >= 100) ripple(g, kWaveLeft, 1, kLeftEdge);
      if (f > 800) g.message_frame = -1;
      break;
    }
    // Nothing is counted, so message_frame stays 1 and the flag waves until end_message or a new
    // message.
    case style::kFlag: ripple(g, kFlag, 7, kNeverDies); break;
    case style::kDrop: {
      const int f = counted();
      // Offset 49600 is row 155, column 0.
      if (f >= 50) ripple(g, kDrop, 1, [](uint16_t dot) { return dot >= 49600; });
      if (f >= 650) g.message_frame = -1;
      break;
    }
    case style::kSnake: {
      const int f = counted();
      // The fade runs from f 350 to 411, while the snake has moved since f 30.
      if (f == 350) g.message_level = 62;
      if (f >= 350) fade_step(e);
      if (f >= 30) ripple(g, kSnake, 1, kLeftEdge);
      break;
    }
    case style::kHold: {
      const int f = counted();
      if (f == t.hold_fade_start) g.message_level = 63;
      if (f >= t.hold_fade_start) fade_step(e);
      break;
    }
    case style::kSmallFlag: ripple(g, kFlag, 4, kNeverDies); break;
    case style::kSlideLeft:
    case style::kSlideRight: {
      const int f = counted();
      if (f == t.slide_start + 1) play_effect(e, t.slide_sound);
      // The dots move 4 pixels on each of 81 frames, 324 in all, so every dot crosses the 320
      // columns and dies at the edge.
      if (f >= t.slide_start && f <= t.slide_start + kSlideFrames) {
        if (g.message_style == style::kSlideLeft)
          move_live_dots(g, -4, [](uint16_t dot) { return column_of(dot) <= 5; });
        else move_live_dots(g, 4, [](uint16_t dot) { return column_of(dot) >= 315; });
      }
      if (f > t.slide_start + kSlideFrames) g.message_frame = -1;
      break;
    }
    case style::kFountain: {
      const int f = counted();
      if (f < t.fountain_start) break;
      if (f == t.fountain_start) {
        g.message_level = 63;
        g.message_fall = 0;
        play_effect(e, t.fountain_sound);
      }
      // One more row of fall every 8 frames of the absolute count, so dots first rise and then
      // fall faster and faster.
      if (f % 8 == 0) g.message_fall = uint16_t(g.message_fall + kRowPixels);
      fade_step(e);
      fountain_step(g);
      break;
    }
    case style::kRise: {
      const int f = counted();
      if (f == t.rise_start + 1) play_effect(e, t.rise_sound);
      if (f >= t.rise_start && f <= t.rise_start + kRiseFrames)
        move_live_dots(g, -kRowPixels, [](uint16_t dot) { return dot <= kRowPixels; });
      if (f > t.rise_start + kRiseFrames) g.message_frame = -1;
      break;
    }
    // message_frame still counts up here, but nothing reads it.
    default:  // 0 and 12 and above: the dots stand until replaced or ended
      break;
  }
}

// Saves the bytes under the live dots of the page being drawn, then sets them to colour 255.
void draw_dots(pc::Machine& m, GameState& g, SaveList& list) {
  const uint16_t segment = g.view_vram_segment;
  const int n = dot_count(g);
  int entries = 0;
  gfx::PlaneReader in(m);
  for (int i = 0; i < n; ++i) {
    const uint16_t dot = g.message_dots[i];
    if (dot == kDeadDot) continue;
    // In the planar layout, the low 2 bits of an offset choose the plane and the rest is the byte
    // address. For example, 1285 gives plane 1, address 321.
    const uint8_t plane = dot & 3;
    const uint16_t address = dot >> 2;
    list[entries++] = save_entry(address, uint8_t(0x11 << plane), in.get(plane, segment, address));
  }
  // All reads come before any write, so two dots on the same pixel both save the picture's byte
  // and never colour 255.
  in.finish();
  list[entries] = 0;
  gfx::MaskedWriter out(m);
  for (int i = 0; i < entries; ++i)
    out.put(uint8_t(list[i] >> 16 & 0x0F), segment, uint16_t(list[i]), kDotColour);
  gfx::set_map_mask(m, gfx::kAllPlanes);
}

}  // namespace

void show_message(Engine& e, std::string_view text, uint8_t font, uint8_t effect_style,
                  uint16_t start) {
  GameState& g = e.g;
  const EffectsTable& t = e.table.effects;
  // In demo mode, a table with this flag shows a still large "DEMO" at row 180 instead of any
  // message.
  if (t.demo_caption_replaces_messages && g.demo) {
    text = "DEMO";
    font = kFontLarge;
    effect_style = style::kStill;
    start = message_at(180);
  }
  text = text.substr(0, text.find('\0'));
  // Fonts 3 to 5 are fonts 0 to 2 placed at start without centring.
  const bool centred = font < 3;
  font %= 3;
  if (centred) {
    // kAdvance is indexed by font: medium 11, large 16, small 8 pixels per character.
    static constexpr int kAdvance[] = {11, 16, 8};
    const int width = int(text.size()) * kAdvance[font];
    // Returns before any state changes, so the running message goes on.
    if (text.size() > kMaxCentredChars || width > kRowPixels) return;
    // For example, a 9-character large text is 144 pixels wide, so start moves (320 - 144) / 2 + 1
    // = 89 pixels right.
    start = uint16_t(start + (kRowPixels - width) / 2 + 1);
  }
  g.message_phase = 0;
  g.message_style = effect_style;
  const std::span<uint16_t> dots(g.message_dots);
  switch (font) {
    case kFontMedium: gfx::text_to_dots_medium(e.gfx, text, start, dots); break;
    case kFontLarge: gfx::text_to_dots_large(e.gfx, text, start, dots); break;
    default: gfx::text_to_dots_small(e.gfx, text, start, dots); break;
  }
  // The old dots stay on screen until the next animate_message puts back the save lists, which are
  // untouched here.
  g.message_motion.fill(0);
  g.message_frame = 1;
  // Colour 255 goes back to full brightness, undoing any fade of the previous message.
  gfx::set_dac_entry(e.machine, kDotColour, 63, 63, 63);
  if (t.after_show_message) t.after_show_message(e);
}

void animate_message(Engine& e) {
  GameState& g = e.g;
  if (g.message_frame == 0) return;
  // A frame already at -1 gets no step, so the same call only restores this page.
  if (g.message_frame != -1) motion_step(e);
  const int page = page_index(g);
  put_back(e.machine, g, page);
  // The segment of this frame's window is recorded so the next put_back on this page writes where
  // these dots are drawn.
  g.dot_save_segments[page] = g.view_vram_segment;
  if (g.message_frame == -1) {
    g.message_frame = 0;
    return;
  }
  draw_dots(e.machine, g, save_list(g, page));
}

void restore_message_dots(Engine& e) { put_back(e.machine, e.g, page_index(e.g)); }

// The next animate_message puts back the drawn page and then goes idle.
void end_message(Engine& e) { e.g.message_frame = -1; }

void break_up_message(Engine& e) {
  e.g.message_style = style::kBreakUp;
  // Frame 500 puts the break-up past its start at once whenever break_up_start is at most 500,
  // fading from 63.
  e.g.message_level = 63;
  e.g.message_frame = 500;
}

}  // namespace engine
