// The picture animations of the holes: the crystal block (a talking face in the crystal ball
// and the ladder's captions, lit by a lightning flash), the book block (the lock hole's book and
// scroll captions) and the bonepile block (skull, millions, sword bonus). While one plays the
// game stands still: nothing runs but frame waits.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engine/context.h"

namespace table1 {

// The three blocks. Frame n of a block at index n - 1; null where a block has no such frame.
// Crystal frames are LinearSprites, book and bonepile frames PlanarSprites. A script is a list
// of frame numbers (1-based), kScriptFlash and kScriptSlot entries, ended by kScriptEnd.
struct AnimationArt {
  std::span<const uint8_t* const> crystal;
  std::span<const uint8_t* const> book;
  std::span<const uint8_t* const> bonepile;
  std::span<const int16_t> crystal_script;     // one slot: the caption
  std::span<const int16_t> book_script;        // one slot: the scroll's caption
  std::span<const int16_t> bonepile_script_2;  // the sword bonus
  std::span<const int16_t> bonepile_script_3;  // two slots: the millions digit, then the X5
  std::span<const uint8_t> lightning_curve;    // a level per frame of the flash
};

constexpr int16_t kScriptEnd = -1;
constexpr int16_t kScriptFlash = -2;  // the lightning flash (crystal block only)
constexpr int16_t kScriptSlot = 0;    // filled by the playing routine before the script runs

// s: the crystal step just used, 2-8 (others play the WARRIOR MILLIONS caption, as 2).
void play_animation_a(engine::Engine& e, int s);
// k: the lock step - 1, 0-5 (clamped).
void play_animation_b(engine::Engine& e, int k);
// n >= 3: the bonepile's millions, digit n - 2 (at most 7: n capped at 11), with the X5 picture
// when x5; n below 3: the jackpot hole's sword bonus.
void play_animation_c(engine::Engine& e, int n, bool x5);
// The lightning curve in entries 0x90 and 0x9F, a level per frame.
void flash_lightning_a(engine::Engine& e);

// A script as played: frame numbers, kScriptFlash, ended by kScriptEnd.
struct Script {
  static constexpr int kCapacity = 80;
  std::array<int16_t, kCapacity> entries{};
  int size = 0;
  constexpr std::span<const int16_t> view() const { return {entries.data(), size_t(size)}; }
};

// The scripts with their slots filled for the arguments above (clamped the same way); a
// script longer than a Script holds is cut there.
Script crystal_script(const AnimationArt& art, int s);
Script book_script(const AnimationArt& art, int k);
Script bonepile_script(const AnimationArt& art, int n, bool x5);

}  // namespace table1
