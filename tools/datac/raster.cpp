/*
 * Paints shapes onto a Canvas one pixel at a time through its paint method, with boundary points
 * included. line_points is the shared core: lines, thick polylines, outlines and polygon edges all
 * walk its pixels. The circle, ring and arc tests share in_disk, so their rims agree.
 */
#include "raster.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace datac {
namespace {

// r * (r + 1) lies just under (r + 0.5) squared, which rounds the rim: radius 1 takes the full 3
// by 3 square, and radius 2 keeps (2, 1) at 5 but not (2, 2) at 8.
bool in_disk(int dx, int dy, int radius) { return dx * dx + dy * dy <= radius * (radius + 1); }

void normalise(Point& a, Point& b) {
  if (a.x > b.x) std::swap(a.x, b.x);
  if (a.y > b.y) std::swap(a.y, b.y);
}

}  // namespace

std::vector<Point> line_points(Point a, Point b) {
  std::vector<Point> out;
  // Bresenham's integer line, with both axes in one error term; (0,0) to (3,1) gives (0,0), (1,0),
  // (2,1), (3,1).
  int dx = std::abs(b.x - a.x), dy = -std::abs(b.y - a.y);
  int sx = a.x < b.x ? 1 : -1, sy = a.y < b.y ? 1 : -1;
  int err = dx + dy;
  Point p = a;
  for (;;) {
    out.push_back(p);
    if (p == b) break;
    int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      p.x += sx;
    }
    if (e2 <= dx) {
      err += dx;
      p.y += sy;
    }
  }
  return out;
}

void draw_line(Canvas& c, int colour, Point a, Point b) {
  for (Point p : line_points(a, b)) c.paint(p.x, p.y, colour);
}

void draw_thick_polyline(Canvas& c, int colour, int width, const std::vector<Point>& points) {
  if (width <= 1) {
    for (size_t i = 1; i < points.size(); ++i) draw_line(c, colour, points[i - 1], points[i]);
    if (points.size() == 1) c.paint(points[0].x, points[0].y, colour);
    return;
  }
  // Odd brushes are centred on the pixel, even ones on its lower-right corner.
  const double centre = (width % 2) ? 0.5 : 1.0;
  const double limit = (width / 2.0) * (width / 2.0) + 0.25;
  std::vector<Point> brush;
  for (int oy = -width; oy <= width; ++oy)
    for (int ox = -width; ox <= width; ++ox) {
      double fx = ox + 0.5 - centre, fy = oy + 0.5 - centre;
      if (fx * fx + fy * fy <= limit) brush.push_back({ox, oy});
    }
  auto stamp = [&](Point p) {
    for (Point o : brush) c.paint(p.x + o.x, p.y + o.y, colour);
  };
  if (points.size() == 1) stamp(points[0]);
  for (size_t i = 1; i < points.size(); ++i)
    for (Point p : line_points(points[i - 1], points[i])) stamp(p);
}

void draw_outline(Canvas& c, int colour, const std::vector<Point>& points) {
  for (size_t i = 0; i < points.size(); ++i)
    draw_line(c, colour, points[i], points[(i + 1) % points.size()]);
}

void fill_polygon(Canvas& c, int colour, const std::vector<Point>& points) {
  if (points.empty()) return;
  int top = points[0].y, bottom = points[0].y;
  for (Point p : points) {
    top = std::min(top, p.y);
    bottom = std::max(bottom, p.y);
  }
  const size_t n = points.size();
  for (int y = top; y <= bottom; ++y) {
    std::vector<double> xs;
    for (size_t i = 0; i < n; ++i) {
      Point a = points[i], b = points[(i + 1) % n];
      // The half-open test counts a vertex on only one of its two edges, and it skips flat edges,
      // whose crossing would divide by zero.
      if ((a.y <= y && y < b.y) || (b.y <= y && y < a.y))
        xs.push_back(a.x + double(y - a.y) * (b.x - a.x) / (b.y - a.y));
    }
    std::sort(xs.begin(), xs.end());
    for (size_t i = 0; i + 1 < xs.size(); i += 2)
      for (int x = int(std::ceil(xs[i])); x < xs[i + 1]; ++x) c.paint(x, y, colour);
  }
  draw_outline(c, colour, points);
}

void fill_rect(Canvas& c, int colour, Point a, Point b) {
  normalise(a, b);
  for (int y = a.y; y <= b.y; ++y)
    for (int x = a.x; x <= b.x; ++x) c.paint(x, y, colour);
}

void draw_frame(Canvas& c, int colour, Point a, Point b, int thickness) {
  normalise(a, b);
  for (int y = a.y; y <= b.y; ++y)
    for (int x = a.x; x <= b.x; ++x)
      if (x < a.x + thickness || x > b.x - thickness || y < a.y + thickness || y > b.y - thickness)
        c.paint(x, y, colour);
}

void fill_circle(Canvas& c, int colour, Point centre, int radius) {
  for (int dy = -radius; dy <= radius; ++dy)
    for (int dx = -radius; dx <= radius; ++dx)
      if (in_disk(dx, dy, radius)) c.paint(centre.x + dx, centre.y + dy, colour);
}

void draw_ring(Canvas& c, int colour, Point centre, int radius, int thickness) {
  draw_arc(c, colour, centre, radius, 0, 360, thickness);
}

void fill_ellipse(Canvas& c, int colour, Point centre, int rx, int ry) {
  const double ax = rx + 0.5, ay = ry + 0.5;
  for (int dy = -ry; dy <= ry; ++dy)
    for (int dx = -rx; dx <= rx; ++dx)
      if ((dx / ax) * (dx / ax) + (dy / ay) * (dy / ay) <= 1.0)
        c.paint(centre.x + dx, centre.y + dy, colour);
}

void draw_arc(Canvas& c, int colour, Point centre, int radius, int from, int to, int thickness) {
  const int inner = radius - thickness;
  // This is checked before the angles wrap, because 0 to 360 would otherwise become 0 to 0.
  const bool full = to - from >= 360;
  from = ((from % 360) + 360) % 360;
  to = ((to % 360) + 360) % 360;
  for (int dy = -radius; dy <= radius; ++dy)
    for (int dx = -radius; dx <= radius; ++dx) {
      // A thickness above the radius makes inner negative, so the whole disc is filled.
      if (!in_disk(dx, dy, radius) || (inner >= 0 && in_disk(dx, dy, inner))) continue;
      if (!full) {
        double a = std::atan2(double(dy), double(dx)) * 180.0 / M_PI;
        if (a < 0) a += 360.0;
        // When from exceeds to after wrapping, the arc crosses 0 degrees: 300 to 60 takes angles
        // from 300 upward and from 0 to 60.
        bool in = from <= to ? (a >= from && a <= to) : (a >= from || a <= to);
        if (!in) continue;
      }
      c.paint(centre.x + dx, centre.y + dy, colour);
    }
}

void fill_gradient(Canvas& c, int first, int last, Point a, Point b, bool down) {
  normalise(a, b);
  const int length = down ? b.y - a.y + 1 : b.x - a.x + 1;
  for (int y = a.y; y <= b.y; ++y)
    for (int x = a.x; x <= b.x; ++x) {
      int t = down ? y - a.y : x - a.x;
      int colour =
          length == 1 ? first : first + int(std::lround(double(t) * (last - first) / (length - 1)));
      c.paint(x, y, colour);
    }
}

}  // namespace datac
