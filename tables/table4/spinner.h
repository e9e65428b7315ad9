// table4's spinner: a crossing ball sets it turning at its vertical speed; each frame it slows
// by one and steps through six images, each drawn on screen and copied into the collision
// picture so that its walls and switch turn with it; a full turn scores 500.
#pragma once

#include <cstdint>

#include "engine/context.h"

namespace table4 {

void on_spinner(engine::Engine& e, uint8_t colour);
// Once per frame after the flippers are shown.
void step_spinner(engine::Engine& e);
// A PlanarSprite's bytes put into the collision picture at its place, 0 included.
void copy_frame_to_picture(const uint8_t* sprite, uint8_t* picture);

}  // namespace table4
