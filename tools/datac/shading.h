// Generated art: ordered dithering, material textures, bevelled edges, light falloff, drop
// shadows and halos.
// Every generator repaints only pixels inside its rectangle whose colour (before it runs) lies
// in the ranges it is given, so art that carries a meaning for the ball is never touched.
#pragma once

#include <vector>

#include "canvas.h"
#include "model.h"

namespace datac {

using Ranges = std::vector<ColourRange>;

// Where a generator may paint: a rectangle (corners included, any order) and, unless `within`
// is empty, only over pixels of these colours.
struct PaintArea {
  Point a, b;
  Ranges within;
};

enum class Texture { kWood, kFelt, kMetal, kStone, kStars };

enum class Spread { kDown, kAcross, kRound };

// first..last spread over the area along y (down), x (across) or from the centre out to the
// inscribed ellipse (round, leaving the pixels outside it), mixed with a 4x4 ordered dither.
void dither_fill(Canvas& c, int first, int last, const PaintArea& area, Spread spread);

// The size of a texture's pieces: wood's boards (width, length) and stone's blocks.
struct PieceSize {
  int width = 0, height = 0;  // 0: the kind's own
};

// A deterministic material in the range's entries, dark (first) to light (last).
void paint_texture(Canvas& c, Texture kind, ColourRange colours, const PaintArea& area, int seed,
                   PieceSize size = {});

// Lights the edges of shapes painted in `on` as seen from the top left: a pixel k steps inside
// its shape's top or left edge moves by light[k - 1] within the range holding it, k steps inside
// the bottom or right edge by shadow[k - 1]. A shape is a run of one range.
void bevel_edges(Canvas& c, const PaintArea& area, const Ranges& on, const std::vector<int>& light,
                 const std::vector<int>& shadow);

// Light falling on a floor: each pixel of the area (of a `within` range) moves by a step that
// runs smoothly from `centre` in the middle of the area to `edge` at its inscribed ellipse and
// beyond, clamped to the range holding it; the fraction between two steps dithered without a
// pattern.
void light_falloff(Canvas& c, const PaintArea& area, int centre, int edge);

// Pixels of `area` lying up to (dx, dy) behind a pixel of `from` move by `offset` within the
// `within` range holding them: the shadow a raised part throws away from the light.
void drop_shadow(Canvas& c, const PaintArea& area, int offset, Point d, const Ranges& from);

// Paints `colour` on every pixel of the area next to (8 ways) a pixel of `around`: an outline
// that keeps a label readable on any floor.
void halo(Canvas& c, const PaintArea& area, int colour, const Ranges& around);

}  // namespace datac
