// Painting primitives. Coordinates are pixels of the canvas; every shape is inclusive of the
// points given, so a feature's listed pixels can be drawn exactly.
#pragma once

#include <vector>

#include "canvas.h"

namespace datac {

// The one-pixel 8-connected line from a to b, both included.
std::vector<Point> line_points(Point a, Point b);

void draw_line(Canvas& c, int colour, Point a, Point b);
// A polyline drawn with a round brush `width` pixels across.
void draw_thick_polyline(Canvas& c, int colour, int width, const std::vector<Point>& points);
// Filled polygon (even-odd rule on pixel centres) together with its one-pixel outline.
void fill_polygon(Canvas& c, int colour, const std::vector<Point>& points);
// Closed one-pixel outline through the points.
void draw_outline(Canvas& c, int colour, const std::vector<Point>& points);
void fill_rect(Canvas& c, int colour, Point a, Point b);
void draw_frame(Canvas& c, int colour, Point a, Point b, int thickness);
void fill_circle(Canvas& c, int colour, Point centre, int radius);
void draw_ring(Canvas& c, int colour, Point centre, int radius, int thickness);
void fill_ellipse(Canvas& c, int colour, Point centre, int rx, int ry);
// Angles in degrees, 0 to the right, 90 downwards; drawn from `from` to `to` clockwise on screen.
void draw_arc(Canvas& c, int colour, Point centre, int radius, int from, int to, int thickness);
// Fills the rectangle with the indexes first..last stepping along x (across) or y (down).
void fill_gradient(Canvas& c, int first, int last, Point a, Point b, bool down);

}  // namespace datac
