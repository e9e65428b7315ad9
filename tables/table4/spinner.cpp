/*
 * Turns the spinner: on_spinner sets its speed, and step_spinner spends that speed each frame in
 * redraws. Each image advance is counted, so a full round of kSpinnerImages advances pays. Every
 * redraw also writes the image into the collision picture.
 */
#include "tables/table4/spinner.h"

#include <cstdlib>

#include "engine/state.h"
#include "graphics/generated_art.h"
#include "graphics/sprites.h"
#include "table4_data.h"
#include "tables/table4/player_state.h"

namespace table4 {
namespace {

constexpr int kPictureWidth = 320;
constexpr int kPlanes = 4;
constexpr int kSpriteHeader = 8;
constexpr uint32_t kTurnAward = 500;
constexpr int kFastSpeedSteps = 9;  // above this many 32-unit steps it advances every frame
constexpr int kSlowestWait = 9;

int word_at(const uint8_t* p) { return p[0] | p[1] << 8; }

// Draws the current image (advancing first every other call) and copies it into the picture.
void animate_spinner(Engine& e) {
  Table4Rules& r = rules(e);
  // The image advances on every other call, so one advance takes two calls; step_spinner pairs
  // them in one frame when fast, or across two frames through spinner_redraw_due.
  if (r.spinner_drawn_once == 0) {
    r.spinner_frame = uint16_t((r.spinner_frame + 1) % kSpinnerImages);
    r.spinner_drawn_once = 1;
  } else {
    r.spinner_drawn_once = 0;
  }
  const uint8_t* image = (*r.spinner_images)[r.spinner_frame];
  gfx::blit_sprite(e.machine, e.gfx, gfx::planar_bytes(image));
  copy_frame_to_picture(image, e.g.picture);
}

void count_advance(Engine& e) {
  Table4Rules& r = rules(e);
  if (++r.spinner_steps < kSpinnerImages) return;
  r.spinner_steps = 0;
  e.g.sound_request = table4_data::kSpinSound;
  award(e, kTurnAward);
}

}  // namespace

void on_spinner(Engine& e, uint8_t) {
  rules(e).spinner_speed = uint16_t(std::abs(e.g.cur_vy));
  e.g.trigger_cooldown = 3;
}

void step_spinner(Engine& e) {
  Table4Rules& r = rules(e);
  // Finishes a pending second half even if the speed has since reached 0.
  if (r.spinner_redraw_due) {
    animate_spinner(e);
    r.spinner_redraw_due = 0;
    count_advance(e);
  }
  if (r.spinner_speed == 0) return;
  --r.spinner_speed;
  // Speed in 32-unit steps: at speed 100, s is 3 and an advance comes about every 6 frames. An s
  // above 9 (speed 320 or more) advances every frame.
  const int s = r.spinner_speed >> 5;
  if (s > kFastSpeedSteps) {
    animate_spinner(e);
    animate_spinner(e);
    count_advance(e);
    return;
  }
  if (++r.spinner_wait < kSlowestWait - s) return;
  animate_spinner(e);
  r.spinner_redraw_due = 1;
  r.spinner_wait = 0;
}

void copy_frame_to_picture(const uint8_t* sprite, uint8_t* picture) {
  const int x = word_at(sprite), y = word_at(sprite + 2);
  const int w = word_at(sprite + 4), h = word_at(sprite + 6);
  const uint8_t* next = sprite + kSpriteHeader;
  for (int row = 0; row < h; ++row) {
    // Each row holds four planes of w bytes, and byte i of plane p is pixel x + p + 4i, so a w of
    // 8 spans 32 pixels.
    uint8_t* line = picture + (y + row) * kPictureWidth + x;
    for (int plane = 0; plane < kPlanes; ++plane) {
      for (int i = 0; i < w; ++i) line[plane + kPlanes * i] = *next++;
    }
  }
}

}  // namespace table4
