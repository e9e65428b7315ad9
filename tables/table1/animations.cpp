#include "tables/table1/animations.h"

#include <algorithm>
#include <array>
#include <initializer_list>

#include "engine/frame_wait.h"
#include "engine/sound.h"
#include "graphics/generated_art.h"
#include "graphics/sprites.h"
#include "graphics/video.h"
#include "tables/table1/flashes.h"
#include "tables/table1/player_state.h"

namespace table1 {
namespace {

constexpr int16_t kSlot = 0;  // filled by the playing routine before the script runs

constexpr uint8_t kThunderSound = 8;
constexpr uint8_t kPageTurnSound = 10;

// Script builder for the constant scripts below.
struct Builder {
  Script s;
  constexpr Builder& add(std::initializer_list<int16_t> entries) {
    for (int16_t v : entries) s.entries[size_t(s.size++)] = v;
    return *this;
  }
  constexpr Builder& repeat(int16_t v, int times) {
    for (int i = 0; i < times; ++i) s.entries[size_t(s.size++)] = v;
    return *this;
  }
  constexpr Builder& run(int16_t first, int16_t last) {
    for (int16_t v = first; v <= last; ++v) s.entries[size_t(s.size++)] = v;
    return *this;
  }
};

constexpr int16_t kCrystalPause = 18;
constexpr int16_t kBookPause = 19;
constexpr int16_t kBonepilePause = 18;

constexpr Script crystal_template() {
  Builder b;
  b.add({1, kSlot, kScriptFlash, 1, 18, 18, 3, 18, 2, 18, 1, 18, 4, 18, 1, 18, 2, 18, 1, 18, 6,
         18, 1, 18, 5, 18, 7, 18, 18, 18, 18, 1});
  b.repeat(kCrystalPause, 9).add({17, 8, kScriptEnd});
  return b.s;
}

constexpr Script book_template() {
  Builder b;
  for (int i = 0; i < 3; ++i) b.run(1, 10).add({1}).repeat(kBookPause, 3);
  b.run(1, 10).add({1, kBookPause, 11, kSlot}).repeat(kBookPause, 15).add({18, kScriptEnd});
  return b.s;
}

constexpr Script sword_template() {  // bonepile script 2
  Builder b;
  b.add({15}).repeat(kBonepilePause, 11).add({17, kScriptEnd});
  return b.s;
}

constexpr Script millions_template() {  // bonepile script 3: digit slot, then x5 slot
  Builder b;
  b.add({1}).repeat(kBonepilePause, 5).add({5, kSlot}).repeat(kBonepilePause, 5).add({kSlot});
  b.repeat(kBonepilePause, 9).add({2, 4, 6, kScriptEnd});
  return b.s;
}

constexpr Script kCrystalTemplate = crystal_template();
constexpr Script kBookTemplate = book_template();
constexpr Script kSwordTemplate = sword_template();
constexpr Script kMillionsTemplate = millions_template();

// The slots in order take the values.
Script filled(const Script& s, std::initializer_list<int16_t> values) {
  Script out = s;
  auto value = values.begin();
  for (int i = 0; i < out.size && value != values.end(); ++i) {
    if (out.entries[size_t(i)] == kSlot) out.entries[size_t(i)] = *value++;
  }
  return out;
}

// 10 rising to 63, 63 for 26 more frames, then 62 falling to 43.
constexpr std::array<uint8_t, 100> make_curve() {
  std::array<uint8_t, 100> c{};
  size_t i = 0;
  for (int v = 10; v <= 63; ++v) c[i++] = uint8_t(v);
  for (int n = 0; n < 26; ++n) c[i++] = 63;
  for (int v = 62; v >= 43; --v) c[i++] = uint8_t(v);
  return c;
}
constexpr std::array<uint8_t, 100> kLightningCurve = make_curve();

constexpr int kCrystalFirstCaption = 10;  // frame s + 8 for crystal step s
constexpr int kFirstCrystalStep = 2;
constexpr int kLastCrystalStep = 8;
constexpr int kBookFirstCaption = 12;
constexpr int kLastLockCaption = 5;
constexpr int kMillionsScript = 3;
constexpr int kLastMillions = 11;  // digit 7
constexpr int16_t kMillionsFrame = 5;
constexpr int16_t kX5Frame = 3;
constexpr int16_t kSkullFrame = 1;

enum class Form : uint8_t { kLinearBothPages, kPlanarDrawnPage };

struct Block {
  std::span<const uint8_t* const> AnimationArt::*frames;
  Form form;
  int hold;                // frames each picture stays
  int16_t frame_one_sound;  // started whenever frame 1 is shown, -1 none
};
constexpr Block kCrystalBlock{&AnimationArt::crystal, Form::kLinearBothPages, 4, -1};
constexpr Block kBookBlock{&AnimationArt::book, Form::kPlanarDrawnPage, 3, kPageTurnSound};
constexpr Block kBonepileBlock{&AnimationArt::bonepile, Form::kPlanarDrawnPage, 4, -1};

void draw_frame(engine::Engine& e, const Block& block, int16_t frame) {
  const AnimationArt* art = rules(e).animations;
  if (!art) return;
  const std::span<const uint8_t* const> frames = art->*block.frames;
  if (frame < 1 || size_t(frame) > frames.size() || !frames[size_t(frame - 1)]) return;
  const uint8_t* sprite = frames[size_t(frame - 1)];
  if (block.form == Form::kLinearBothPages) {
    gfx::draw_linear_sprite_both_pages(e.machine, e.gfx, gfx::linear_bytes(sprite));
  } else {
    gfx::blit_sprite(e.machine, e.gfx, gfx::planar_bytes(sprite));
  }
}

void play(engine::Engine& e, const Script& script, const Block& block) {
  for (int16_t entry : script.view()) {
    if (entry == kScriptEnd) return;
    if (entry == kScriptFlash) {
      flash_lightning_a(e);
      engine::play_sound_effect(e, kThunderSound);
      continue;
    }
    draw_frame(e, block, entry);
    if (entry == 1 && block.frame_one_sound >= 0) {
      engine::play_sound_effect(e, uint8_t(block.frame_one_sound));
    }
    for (int i = 0; i < block.hold; ++i) engine::wait_frame_plain(e);
  }
}

void set_flash_entries(engine::Engine& e, uint8_t a, uint8_t b) {
  gfx::set_dac_entry(e.machine, kFlashEntryB, b, b, b);
  gfx::set_dac_entry(e.machine, kFlashEntryA, a, a, a);
}

int crystal_step_shown(int s) {
  return s < kFirstCrystalStep || s > kLastCrystalStep ? kFirstCrystalStep : s;
}

}  // namespace

Script crystal_script(int s) {
  return filled(kCrystalTemplate, {int16_t(crystal_step_shown(s) + kCrystalFirstCaption - 2)});
}

Script book_script(int k) {
  return filled(kBookTemplate, {int16_t(kBookFirstCaption + std::clamp(k, 0, kLastLockCaption))});
}

Script bonepile_script(int n, bool x5) {
  if (n < kMillionsScript) return kSwordTemplate;  // script 2, the only one below 3
  n = std::min(n, kLastMillions);
  const int16_t digit = n == kMillionsScript ? kMillionsFrame : int16_t(n + 3);
  return filled(kMillionsTemplate, {digit, x5 ? kX5Frame : kSkullFrame});
}

std::span<const uint8_t> lightning_curve() { return kLightningCurve; }

void flash_lightning_a(engine::Engine& e) {
  for (uint8_t level : kLightningCurve) {
    engine::wait_frame_plain(e);
    set_flash_entries(e, uint8_t(level / 2), level);
  }
}

void play_animation_a(engine::Engine& e, int s) {
  play(e, crystal_script(s), kCrystalBlock);
  set_flash_entries(e, kFlashDim, kFlashDim);
}

void play_animation_b(engine::Engine& e, int k) { play(e, book_script(k), kBookBlock); }

void play_animation_c(engine::Engine& e, int n, bool x5) {
  play(e, bonepile_script(n, x5), kBonepileBlock);
}

}  // namespace table1
