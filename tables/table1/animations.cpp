/*
 * Plays the three picture animations from scripts. Each script builder takes its block's script
 * from AnimationArt and fills the kScriptSlot entries, in order, with frame numbers derived from
 * its clamped argument. play walks the filled script: it draws each frame and holds it for the
 * block's number of plain frame waits, runs the lightning flash for kScriptFlash and stops at
 * kScriptEnd. The art comes from rules(e).animations; when there is none, an empty AnimationArt
 * leaves every script empty, so nothing is drawn or waited for.
 */
#include "tables/table1/animations.h"

#include <algorithm>
#include <initializer_list>

#include "engine/frame_wait.h"
#include "engine/sound.h"
#include "graphics/generated_art.h"
#include "graphics/sprites.h"
#include "graphics/video.h"
#include "table1_data.h"
#include "tables/table1/flashes.h"
#include "tables/table1/player_state.h"

namespace table1 {
namespace {

// The script with its slots taking the values in order.
Script filled(std::span<const int16_t> script, std::initializer_list<int16_t> values) {
  Script out;
  // At most 80 entries are kept; a slot with no value left stays 0, which draw_frame skips, and
  // any values beyond the slots go unused.
  out.size = int(std::min<size_t>(script.size(), Script::kCapacity));
  auto value = values.begin();
  for (int i = 0; i < out.size; ++i) {
    int16_t entry = script[size_t(i)];
    if (entry == kScriptSlot && value != values.end()) entry = *value++;
    out.entries[size_t(i)] = entry;
  }
  return out;
}

// Step 2 gives caption frame 10 and step 8 gives frame 16.
constexpr int kCrystalCaptionAfter = 8;  // frame s + 8 is crystal step s's caption
constexpr int kFirstCrystalStep = 2;
constexpr int kLastCrystalStep = 8;
// Lock steps k = 0 to 5 give book frames 12 to 17.
constexpr int kBookFirstCaption = 12;
constexpr int kLastLockCaption = 5;
constexpr int kMillionsScript = 3;
// n = 4 gives digit frame 7, n = 11 or more gives frame 14, and n = 3 gives kMillionsFrame (5)
// instead of 6.
constexpr int kLastMillions = 11;  // digit 7
constexpr int16_t kMillionsFrame = 5;
constexpr int16_t kX5Frame = 3;
constexpr int16_t kSkullFrame = 1;

enum class Form : uint8_t { kLinearBothPages, kPlanarDrawnPage };

struct Block {
  // A member pointer that picks which of AnimationArt's frame lists the block uses.
  std::span<const uint8_t* const> AnimationArt::*frames;
  Form form;
  int hold;                 // frames each picture stays
  int16_t frame_one_sound;  // started whenever frame 1 is shown, -1 none
};
// Crystal pictures stay 4 frames and have no frame-one sound; book frame 1 starts the page-turn
// sound each time it is shown.
constexpr Block kCrystalBlock{&AnimationArt::crystal, Form::kLinearBothPages, 4, -1};
constexpr Block kBookBlock{&AnimationArt::book, Form::kPlanarDrawnPage, 3,
                           table1_data::kPageTurnSound};
constexpr Block kBonepileBlock{&AnimationArt::bonepile, Form::kPlanarDrawnPage, 4, -1};

const AnimationArt& art_of(Engine& e) {
  // The empty art is built once and shared by every call that finds no animations.
  static const AnimationArt kNone{};
  const AnimationArt* art = rules(e).animations;
  return art ? *art : kNone;
}

void draw_frame(Engine& e, const Block& block, int16_t frame) {
  const std::span<const uint8_t* const> frames = art_of(e).*block.frames;
  // A frame number outside the list, or a null picture, draws nothing, but play still waits the
  // block's hold afterwards.
  if (frame < 1 || size_t(frame) > frames.size() || !frames[size_t(frame - 1)]) return;
  const uint8_t* sprite = frames[size_t(frame - 1)];
  // Linear sprites are drawn to both pages; planar sprites go through blit_sprite.
  if (block.form == Form::kLinearBothPages) {
    gfx::draw_linear_sprite_both_pages(e.machine, e.gfx, gfx::linear_bytes(sprite));
  } else {
    gfx::blit_sprite(e.machine, e.gfx, gfx::planar_bytes(sprite));
  }
}

void play(Engine& e, const Script& script, const Block& block) {
  for (int16_t entry : script.view()) {
    if (entry == kScriptEnd) return;
    if (entry == kScriptFlash) {
      flash_lightning_a(e);
      engine::play_sound_effect(e, table1_data::kThunderSound);
      continue;
    }
    draw_frame(e, block, entry);
    // The sound starts after frame 1 is drawn and before its hold begins.
    if (entry == 1 && block.frame_one_sound >= 0) {
      engine::play_sound_effect(e, uint8_t(block.frame_one_sound));
    }
    for (int i = 0; i < block.hold; ++i) engine::wait_frame_plain(e);
  }
}

void set_flash_entries(Engine& e, uint8_t a, uint8_t b) {
  // Equal red, green and blue keep both flash entries grey.
  gfx::set_dac_entry(e.machine, kFlashEntryB, b, b, b);
  gfx::set_dac_entry(e.machine, kFlashEntryA, a, a, a);
}

int crystal_step_shown(int s) {
  // s = 1 or s = 9 both show step 2's caption, frame 10.
  return s < kFirstCrystalStep || s > kLastCrystalStep ? kFirstCrystalStep : s;
}

}  // namespace

Script crystal_script(const AnimationArt& art, int s) {
  return filled(art.crystal_script, {int16_t(crystal_step_shown(s) + kCrystalCaptionAfter)});
}

Script book_script(const AnimationArt& art, int k) {
  return filled(art.book_script, {int16_t(kBookFirstCaption + std::clamp(k, 0, kLastLockCaption))});
}

Script bonepile_script(const AnimationArt& art, int n, bool x5) {
  // Scripts below 3 have no slots to fill.
  if (n < kMillionsScript) return filled(art.bonepile_script_2, {});  // the only one below 3
  n = std::min(n, kLastMillions);
  const int16_t digit = n == kMillionsScript ? kMillionsFrame : int16_t(n + 3);
  return filled(art.bonepile_script_3, {digit, x5 ? kX5Frame : kSkullFrame});
}

void flash_lightning_a(Engine& e) {
  for (uint8_t level : art_of(e).lightning_curve) {
    // Each level waits a frame first, then sets entry A to half of it and entry B to all of it:
    // level 63 gives A 31 and B 63.
    engine::wait_frame_plain(e);
    set_flash_entries(e, uint8_t(level / 2), level);
  }
}

void play_animation_a(Engine& e, int s) {
  play(e, crystal_script(art_of(e), s), kCrystalBlock);
  // After the crystal block both flash entries are left at kFlashDim.
  set_flash_entries(e, kFlashDim, kFlashDim);
}

void play_animation_b(Engine& e, int k) { play(e, book_script(art_of(e), k), kBookBlock); }

void play_animation_c(Engine& e, int n, bool x5) {
  play(e, bonepile_script(art_of(e), n, x5), kBonepileBlock);
}

}  // namespace table1
