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

// Frame n of a block at index n - 1; null where a block has no such frame. Crystal frames are
// LinearSprites, book and bonepile frames PlanarSprites.
struct AnimationArt {
  std::span<const uint8_t* const> crystal;
  std::span<const uint8_t* const> book;
  std::span<const uint8_t* const> bonepile;
};

// A script entry: a frame number (1-based), or one of these.
constexpr int16_t kScriptEnd = -1;
constexpr int16_t kScriptFlash = -2;  // the lightning flash (crystal block only)

// s: the crystal step just used, 2-8 (others play the WARRIOR MILLIONS caption, as 2).
void play_animation_a(engine::Engine& e, int s);
// k: the lock step - 1, 0-5 (clamped).
void play_animation_b(engine::Engine& e, int k);
// n >= 3: the bonepile's millions, digit n - 2 (at most 7: n capped at 11), with the X5 picture
// when x5; n below 3: the jackpot hole's sword bonus.
void play_animation_c(engine::Engine& e, int n, bool x5);
// 100 frames of the lightning curve in entries 0x90 and 0x9F.
void flash_lightning_a(engine::Engine& e);

// A script as played: frame numbers, kScriptFlash, ended by kScriptEnd.
struct Script {
  static constexpr int kCapacity = 80;
  std::array<int16_t, kCapacity> entries{};
  int size = 0;
  constexpr std::span<const int16_t> view() const { return {entries.data(), size_t(size)}; }
};

// The scripts with their slots filled for the arguments above (clamped the same way).
Script crystal_script(int s);
Script book_script(int k);
Script bonepile_script(int n, bool x5);
// The 100 levels of the lightning flash.
std::span<const uint8_t> lightning_curve();

}  // namespace table1
