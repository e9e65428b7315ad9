/*
 * Shades pixels of a Canvas inside a PaintArea's corner box, clipped to the canvas. dither_fill
 * and paint_texture lay down colour ramps and patterns, turning fractions into indexes with a 4 by
 * 4 ordered dither keyed to picture coordinates. bevel_edges, light_falloff, drop_shadow and halo
 * shift or add colours only on pixels whose colours the area or a range list allows. Three of them
 * read neighbours from a copy taken before painting, so their own output does not feed back.
 */
#include "shading.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace datac {
namespace {

// The first range holding the colour wins, so when ranges overlap their order decides.
const ColourRange* holding(const Ranges& ranges, int colour) {
  for (const ColourRange& r : ranges)
    if (r.contains(colour)) return &r;
  return nullptr;
}

struct Box {
  int x0, y0, x1, y1;
};

Box box_of(const Canvas& c, const PaintArea& area) {
  // Corners may come in any order; the box is their span clipped to the canvas, and it is empty
  // (x0 > x1 or y0 > y1) when the area lies wholly outside.
  return {std::max(0, std::min(area.a.x, area.b.x)), std::max(0, std::min(area.a.y, area.b.y)),
          std::min(c.width() - 1, std::max(area.a.x, area.b.x)),
          std::min(c.height() - 1, std::max(area.a.y, area.b.y))};
}

bool may_paint(const Canvas& c, const PaintArea& area, int x, int y) {
  return area.within.empty() || in_any(area.within, c.at(x, y));
}

// How far out a pixel lies from the box's centre, 1 on the ellipse inscribed in the box.
double ellipse_reach(const Box& b, int x, int y) {
  // The 0.5 floor keeps one-pixel-wide boxes from dividing by zero.
  const double rx = std::max(0.5, (b.x1 - b.x0) / 2.0), ry = std::max(0.5, (b.y1 - b.y0) / 2.0);
  return std::hypot((x - (b.x0 + b.x1) / 2.0) / rx, (y - (b.y0 + b.y1) / 2.0) / ry);
}

// The 4x4 ordered (Bayer) threshold for a pixel, from the picture's own coordinates so that
// neighbouring areas dither in step.
double threshold(int x, int y) {
  static const int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
  return (kBayer[y & 3][x & 3] + 0.5) / 16.0;
}

// A level 0..levels-1 for a value 0..1, the fraction between two levels dithered.
int dithered(double value, int x, int y, int levels) {
  // Example: with four levels, a value of 0.5 gives v 1.5, so a pixel steps up to level 2 wherever
  // its threshold is under 0.5, which is 8 of the 16 pixels of each tile.
  const double v = std::clamp(value, 0.0, 1.0) * (levels - 1);
  const int base = int(std::floor(v));
  return std::min(levels - 1, base + (v - base > threshold(x, y) ? 1 : 0));
}

double hash01(int x, int y, int seed) {
  uint32_t h = uint32_t(x) * 0x8DA6B343u ^ uint32_t(y) * 0xD8163841u ^ uint32_t(seed) * 0xCB1AB31Fu;
  h ^= h >> 13;
  h *= 0x5BD1E995u;
  h ^= h >> 15;
  return (h & 0xFFFFFF) / double(0x1000000);
}

// Smooth value noise 0..1 with cells sx by sy pixels.
double noise(double x, double y, double sx, double sy, int seed) {
  const double fx = x / sx, fy = y / sy;
  const int ix = int(std::floor(fx)), iy = int(std::floor(fy));
  auto ease = [](double t) { return t * t * (3 - 2 * t); };
  const double tx = ease(fx - ix), ty = ease(fy - iy);
  const double top = hash01(ix, iy, seed) * (1 - tx) + hash01(ix + 1, iy, seed) * tx;
  const double bottom = hash01(ix, iy + 1, seed) * (1 - tx) + hash01(ix + 1, iy + 1, seed) * tx;
  return top * (1 - ty) + bottom * ty;
}

// Boards running down the table, with grain, knots' wobble and staggered butt joints.
double wood(int x, int y, int seed, PieceSize size) {
  const int width = size.width ? size.width : 22, length = size.height ? size.height : 96;
  const int board = x / width;
  // The first column of each board is a seam at 0; butt joints at 0.05 come every length rows,
  // offset by 37 rows per board so that neighbouring boards do not line up.
  if (x % width == 0) return 0.0;
  if ((y + board * 37) % length == 0) return 0.05;
  const double wobble = 5.0 * noise(x, y, 16, 60, seed + 1);
  // The grain is a sine with a 6-pixel period, bent sideways by the slow wobble and shifted for
  // each board.
  const double grain =
      0.5 + 0.5 * std::sin((x + wobble) * 2 * std::numbers::pi / 6.0 + board * 1.7);
  const double tone = (hash01(board, 0, seed) - 0.5) * 0.3;
  return 0.28 + 0.32 * grain + tone + 0.2 * (noise(x, y, 3, 20, seed + 2) - 0.5);
}

double felt(int x, int y, int seed) {
  return 0.5 + 0.3 * (noise(x, y, 14, 14, seed) - 0.5) + 0.36 * (hash01(x, y, seed + 3) - 0.5);
}

// Brushed metal: long streaks across with a broad diagonal sheen.
double metal(int x, int y, int seed) {
  // The noise cells are 40 pixels wide and 1.5 high, so streaks run across; the sine of x + y
  // gives the diagonal sheen, repeating about every 151 pixels.
  return 0.5 + 0.4 * (noise(x, y, 40, 1.5, seed) - 0.5) + 0.16 * std::sin((x + y) / 24.0) +
         0.14 * (hash01(x, y, seed + 5) - 0.5);
}

// Dressed stone blocks in staggered courses, lit from the top left, with mortar joints.
double stone(int x, int y, int seed, PieceSize size) {
  const int width = size.width ? size.width : 24, height = size.height ? size.height : 12;
  const int row = y / height;
  const int sx = x + (row % 2) * (width / 2);
  const int col = sx / width;
  const int u = sx % width, v = y % height;
  // Mortar lines sit at 0; the first row and column inside each block lighten by 0.2 and the last
  // ones darken by 0.15, which lights the block from the top left.
  if (u == 0 || v == 0) return 0.0;
  double value = 0.3 + 0.35 * hash01(col, row, seed) + 0.25 * (noise(x, y, 5, 5, seed + 7) - 0.5);
  if (u == 1 || v == 1) value += 0.2;
  if (u == width - 1 || v == height - 1) value -= 0.15;
  return value;
}

// Night sky: a faint haze with scattered stars, the brightest with a glow around them.
double stars(int x, int y, int seed, int levels) {
  auto star = [&](int px, int py) { return hash01(px, py, seed + 11); };
  const double s = star(x, y);
  // Star values snap to an exact level, so dithering never breaks them into speckle.
  auto exact = [levels](double v) { return std::round(v * (levels - 1)) / (levels - 1); };
  if (s < 0.0012) return 1.0;
  if (s < 0.008) return exact(0.45 + 0.5 * hash01(x, y, seed + 13));
  for (Point d : {Point{1, 0}, Point{-1, 0}, Point{0, 1}, Point{0, -1}})
    if (star(x + d.x, y + d.y) < 0.0012) return exact(0.5);
  return 0.22 * noise(x, y, 40, 28, seed) * noise(x, y, 9, 9, seed + 17);
}

}  // namespace

void dither_fill(Canvas& c, int first, int last, const PaintArea& area, Spread spread) {
  const Box b = box_of(c, area);
  // sign lets a descending range work: first 40 and last 36 give 5 steps, and a full fraction maps
  // to 40 - 4 = 36.
  const int steps = std::abs(last - first) + 1, sign = last < first ? -1 : 1;
  for (int y = b.y0; y <= b.y1; ++y)
    for (int x = b.x0; x <= b.x1; ++x) {
      if (!may_paint(c, area, x, y)) continue;
      double t = 0;
      if (spread == Spread::kRound) {
        t = ellipse_reach(b, x, y);
        // A round spread runs from first at the box's centre to last at the inscribed ellipse, and
        // the corners outside the ellipse stay unpainted.
        if (t > 1) continue;
      } else {
        const bool down = spread == Spread::kDown;
        const int length = down ? b.y1 - b.y0 : b.x1 - b.x0;
        t = length <= 0 ? 0.0 : double(down ? y - b.y0 : x - b.x0) / length;
      }
      c.paint(x, y, first + sign * dithered(t, x, y, steps));
    }
}

void paint_texture(Canvas& c, Texture kind, ColourRange colours, const PaintArea& area, int seed,
                   PieceSize size) {
  const Box b = box_of(c, area);
  const int levels = colours.last - colours.first + 1;
  for (int y = b.y0; y <= b.y1; ++y)
    for (int x = b.x0; x <= b.x1; ++x) {
      if (!may_paint(c, area, x, y)) continue;
      // The pattern is sampled from the box's corner, while dithering uses picture coordinates.
      const int u = x - b.x0, v = y - b.y0;
      double value = 0;
      switch (kind) {
        case Texture::kWood: value = wood(u, v, seed, size); break;
        case Texture::kFelt: value = felt(u, v, seed); break;
        case Texture::kMetal: value = metal(u, v, seed); break;
        case Texture::kStone: value = stone(u, v, seed, size); break;
        case Texture::kStars: value = stars(u, v, seed, levels); break;
      }
      c.paint(x, y, colours.first + dithered(value, x, y, levels));
    }
}

void bevel_edges(Canvas& c, const PaintArea& area, const Ranges& on, const std::vector<int>& light,
                 const std::vector<int>& shadow) {
  const Box b = box_of(c, area);
  // Depths are measured on this copy, so pixels already shifted do not change later tests.
  const Canvas before = c;
  // Beyond the picture counts as more of the shape: its border is no edge.
  auto leaves = [&](const ColourRange& r, int x, int y) {
    return before.inside(x, y) && !r.contains(before.at(x, y));
  };
  auto depth = [&](const ColourRange& r, int x, int y, int step, size_t most) {
    // Looks k pixels away along x, y and the diagonal, toward the top left for a negative step; it
    // returns the first k at which the pixel's own range ends, or 0 when none does within most.
    for (size_t k = 1; k <= most; ++k) {
      const int d = step * int(k);
      if (leaves(r, x + d, y) || leaves(r, x, y + d) || leaves(r, x + d, y + d)) return k;
    }
    return size_t(0);
  };
  for (int y = b.y0; y <= b.y1; ++y)
    for (int x = b.x0; x <= b.x1; ++x) {
      const int colour = before.at(x, y);
      const ColourRange* r = holding(on, colour);
      if (!r || !may_paint(before, area, x, y)) continue;
      const size_t lit = depth(*r, x, y, -1, light.size());
      const size_t dark = depth(*r, x, y, 1, shadow.size());
      int move = 0;
      // A pixel near both edges takes the nearer one, and the lit side on a tie; the move is
      // clamped into the pixel's own range.
      if (lit && (!dark || lit <= dark)) move = light[lit - 1];
      else if (dark) move = shadow[dark - 1];
      else continue;
      c.paint(x, y, std::clamp(colour + move, r->first, r->last));
    }
}

void light_falloff(Canvas& c, const PaintArea& area, int centre, int edge) {
  const Box b = box_of(c, area);
  for (int y = b.y0; y <= b.y1; ++y)
    for (int x = b.x0; x <= b.x1; ++x) {
      const int colour = c.at(x, y);
      const ColourRange* r = holding(area.within, colour);
      if (!r) continue;
      // step runs from centre at the box's middle to edge at the inscribed ellipse and beyond,
      // eased by smoothstep.
      const double t = std::min(1.0, ellipse_reach(b, x, y));
      const double step = edge + (centre - edge) * (1 - t * t * (3 - 2 * t));
      // Interleaved gradient noise: a threshold without a visible grid.
      const double f = 52.9829189 * (0.06711056 * x + 0.00583715 * y);
      // The fraction of step is dithered: a step of 1.3 moves a pixel by 1, or by 2 where the
      // noise fraction is 0.7 or more.
      const int move = int(std::floor(step + (f - std::floor(f))));
      c.paint(x, y, std::clamp(colour + move, r->first, r->last));
    }
}

void drop_shadow(Canvas& c, const PaintArea& area, int offset, Point d, const Ranges& from) {
  const Box b = box_of(c, area);
  const int steps = std::max(std::abs(d.x), std::abs(d.y));
  const Canvas before = c;
  for (int y = b.y0; y <= b.y1; ++y)
    for (int x = b.x0; x <= b.x1; ++x) {
      const int colour = before.at(x, y);
      const ColourRange* r = holding(area.within, colour);
      if (!r) continue;
      for (int k = 1; k <= steps; ++k) {
        // Samples walk back along d: d = (4, 2) checks (x-1, y-1), (x-2, y-1), (x-3, y-2) and
        // (x-4, y-2), each rounded half away from zero; a zero d gives no samples at all.
        const int qx = x - int(std::lround(double(d.x) * k / steps));
        const int qy = y - int(std::lround(double(d.y) * k / steps));
        if (before.inside(qx, qy) && in_any(from, before.at(qx, qy))) {
          c.paint(x, y, std::clamp(colour + offset, r->first, r->last));
          break;
        }
      }
    }
}

void halo(Canvas& c, const PaintArea& area, int colour, const Ranges& around) {
  const Box b = box_of(c, area);
  const Canvas before = c;
  for (int y = b.y0; y <= b.y1; ++y)
    for (int x = b.x0; x <= b.x1; ++x) {
      // Reading the copy keeps new halo pixels from seeding further rings, so the halo is one
      // pixel wide and also reaches pixels that touch only diagonally.
      if (in_any(around, before.at(x, y)) || !may_paint(before, area, x, y)) continue;
      bool next_to = false;
      for (int dy = -1; dy <= 1 && !next_to; ++dy)
        for (int dx = -1; dx <= 1 && !next_to; ++dx)
          next_to = before.inside(x + dx, y + dy) && in_any(around, before.at(x + dx, y + dy));
      if (next_to) c.paint(x, y, colour);
    }
}

}  // namespace datac
