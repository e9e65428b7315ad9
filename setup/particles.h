// The particle text engine: every dot of a text in one of intro.pin's three dot fonts becomes a
// particle of a text object; objects stand still, explode or rise, and each frame the engine
// erases what the draw page showed two frames ago and draws the live particles into it.
#pragma once

#include <array>
#include <cstdint>

#include "platform/machine.h"
#include "setup/intro_layout.h"
#include "setup/video.h"

namespace setup {

constexpr int kMaxTextObjects = 29;

// Object states (numbers of the engine's state table).
constexpr uint16_t kStill = 0;
constexpr uint16_t kExplode = 1;
constexpr uint16_t kRise = 4;

// Font selectors of make_title.
constexpr uint8_t kSmallFont = 0;
constexpr uint8_t kLargeFont = 1;
constexpr uint8_t kNarrowFont = 2;

// Particle position words.
constexpr uint16_t kListEnd = 0;
constexpr uint16_t kDeadParticle = 1;

constexpr int kLeaveAnimationFrames = 66;

struct ClipRect {
  int left = 15, right = 303, top = 7, bottom = 188;
};

class ParticleText {
 public:
  ParticleText(pc::Machine& m, SetupVideo& video, const volatile uint8_t& last_scan_code)
      : m_(m), video_(video), last_scan_code_(last_scan_code) {}

  // Works in the particle and erase areas of the intro.pin loaded at `file`.
  void attach(uint8_t* file, const IntroLayout& layout);
  void set_clip(const ClipRect& clip) { clip_ = clip; }

  void make_title(const char* text, uint8_t font, uint16_t state, int x, int y, uint8_t first,
                  uint8_t last);
  void make_title_large(const char* text, uint16_t state, int x, int y, uint8_t first,
                        uint8_t last);
  void make_title_small(const char* text, uint16_t state, int x, int y, uint8_t first,
                        uint8_t last);
  void make_title_narrow(const char* text, uint16_t state, int x, int y, uint8_t first,
                         uint8_t last);
  // The new object takes the state its slot was given with set_state beforehand.
  void add_item_small(const char* text, int x, int y, uint8_t first, uint8_t last);
  void add_item_narrow(const char* text, int x, int y, uint8_t first, uint8_t last);

  void update_and_draw_particles();
  void play_leave_animation();
  void clear_particles();

  int object_count() const { return object_count_; }
  uint16_t particle_count(int object) const { return counts_[size_t(object)]; }
  // A slot past the last one is ignored, as the object it would name is never made.
  void set_state(int object, uint16_t state) {
    if (object >= 0 && object < kMaxTextObjects) states_[size_t(object)] = state;
  }
  // Byte position of object `object`'s first particle in the file.
  uint32_t first_particle(int object) const;

 private:
  enum class Glyphs { kLarge, kSmall, kNarrow };
  void start_screen(uint16_t state);
  void append(const char* text, Glyphs font, int x, int y, uint8_t first, uint8_t last);
  int draw_glyph(Glyphs font, int glyph, int x, int y, uint8_t first, uint8_t last);
  void emit(int x, int y, uint8_t* colour, uint8_t first, uint8_t last);
  void move_object(int object, uint32_t at);
  void render();

  uint16_t word(uint32_t at) const;
  void set_word(uint32_t at, uint16_t value);

  pc::Machine& m_;
  SetupVideo& video_;
  const volatile uint8_t& last_scan_code_;
  uint8_t* file_ = nullptr;
  IntroLayout layout_;
  ClipRect clip_;

  std::array<uint16_t, kMaxTextObjects> counts_{};
  std::array<uint16_t, kMaxTextObjects> states_{};
  int object_count_ = 0;
  bool has_list_end_ = false;
  uint32_t list_end_ = 0;
  uint16_t building_count_ = 0;
};

}  // namespace setup
