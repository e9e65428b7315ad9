// Sprites and background save: planar and linear blits into the video pages, the plunger, the
// pause banner, flipper frames, the ball, and one stack of saved rectangles per page.
#pragma once

#include <cstdint>

#include "graphics/graphics.h"

namespace pc {
class Machine;
}

namespace gfx {

// A PlanarSprite at its own position, opaque: y <= 4 places it at absolute video rows (the
// panel), otherwise at page row y of the drawn page. x is taken down to a multiple of 4.
void blit_sprite(pc::Machine& m, const Graphics& g, SpriteBytes sprite);

// The table's plunger at page row y in both pages; rows after 399 are not drawn.
void draw_plunger(pc::Machine& m, const Graphics& g, int y);

// The pause banner at absolute video position (64, 3), on the panel.
void draw_pause_banner(pc::Machine& m, const Graphics& g);

// Flipper frame (clamped to the table's last) at its own position in the drawn page.
void draw_flipper_sprite(pc::Machine& m, const Graphics& g, int frame);

// A short-form LinearSprite (width, height, pixels) at page position (x, y) of the drawn page,
// 0 transparent; from y 383 on its last y - 383 rows are left out.
void draw_ball_sprite(pc::Machine& m, const Graphics& g, int x, int y, SpriteBytes sprite);

// A full LinearSprite at its own page position in both pages, opaque.
void draw_linear_sprite_both_pages(pc::Machine& m, const Graphics& g, SpriteBytes sprite);

// Pushes the rectangle at page position (x, y) of the drawn page onto that page's stack; rows
// after page row 399 are left out. Returns false when nothing was pushed (no row left, or the
// stack is full: the push is refused).
bool save_background(pc::Machine& m, Graphics& g, int x, int y, int width, int rows);

// Puts back every record of the drawn page's stack, last pushed first, and empties it.
void restore_backgrounds(pc::Machine& m, Graphics& g);

// Saves the 14 x 14 rectangle at (x, y) on both pages' stacks, then draws the locked-ball image
// there in both pages; each page loses it at its next restore.
void draw_locked_ball(pc::Machine& m, Graphics& g, int x, int y);

}  // namespace gfx
