// Pictures of a description's data for people to look at.
#pragma once

#include "datac/dot_font.h"
#include "datac/model.h"
#include "png_file.h"

namespace dataview {

// The picture in its palette, with lamp (green) and other sprite (cyan) rectangles if asked.
RgbImage render_picture(const datac::Model& m, int scale, bool rectangles,
                        const datac::DotFont& labels);

// False colours of what the physics and the trigger scan see on one level (0 table, 1 ramp):
// walls white, kickers red, flipper art magenta, overlay blue, the other level's walls yellow,
// trigger colours each in a hue of their own and labelled with their number; plain art dimmed;
// every pixel list (flipper shapes, gates) in orange.
RgbImage render_collision(const datac::Model& m, int level, int scale,
                          const datac::DotFont& labels);

// One sprite as the program receives it (encoded, then decoded), transparent 0 as a checkerboard.
RgbImage render_sprite(const datac::Model& m, const datac::Sprite& s, int scale);

// Every glyph of a dot font, 16 to a row, with the codes' rows and columns marked.
RgbImage render_font(const datac::DotFont& f, int scale);

}  // namespace dataview
