/*
 * Turns a compiled Model or a dot font into an RgbImage for dataview, with each source pixel
 * enlarged to a scale by scale block. render_picture shows the palette colours and can outline the
 * sprites. render_collision greys the art and paints each band class of one level in its own
 * colour, then labels the trigger colours, marks the pixel lists and outlines the sprites.
 * render_sprite and render_font draw a single sprite or a glyph sheet.
 */
#include "render.h"

#include <algorithm>
#include <cstdio>
#include <set>

#include "datac/pixel_list.h"
#include "datac/sprite_codec.h"

namespace dataview {
namespace {

using datac::Model;

Rgb palette_rgb(const Model& m, int index) {
  // A negative index is drawn black instead of being looked up in the palette.
  if (index < 0) return {0, 0, 0};
  const auto& p = m.palette[index];
  return {p[0], p[1], p[2]};
}

Rgb hue(int colour) {
  // Spread neighbouring indexes far apart on the colour wheel.
  int h = (colour * 97) % 360;
  auto ch = [&](int offset) {
    // d is the distance in degrees between the hue and the channel's offset on the wheel, from 0
    // to 180.
    int d = std::abs(((h - offset + 540) % 360) - 180);
    // A channel is brightest at its own hue and falls to a floor of 60 once d passes 120; colour 0
    // gives (255, 60, 60).
    return uint8_t(std::clamp(255 - (d > 120 ? 255 : d * 255 / 120) + 60, 60, 255));
  };
  return {ch(0), ch(120), ch(240)};
}

void blow_up(RgbImage& out, int x, int y, int scale, Rgb c) {
  // RgbImage::set drops pixels outside the image, so blocks at the edge are clipped.
  for (int dy = 0; dy < scale; ++dy)
    for (int dx = 0; dx < scale; ++dx) out.set(x * scale + dx, y * scale + dy, c);
}

// Text in the dot font, each dot `size` pixels, with a dark shadow to stay readable on bright art.
void label(RgbImage& img, const datac::DotFont& f, int x, int y, const std::string& text, Rgb c,
           int size) {
  if (!f.shape) return;
  for (char ch : text) {
    int code = datac::DotFont::glyph_code(static_cast<unsigned char>(ch));
    // Pass 0 paints a black copy one pixel right and down, and pass 1 paints the colour on top of
    // it, which leaves the black as a shadow.
    for (int pass = 0; pass < 2; ++pass)
      for (int r = 0; r < f.shape->rows; ++r)
        for (int k = 0; k < f.shape->columns; ++k)
          if (f.dot(code, r, k))
            for (int d = 0; d < size * size; ++d)
              img.set(x + k * size + d % size + (pass ? 0 : 1),
                      y + r * size + d / size + (pass ? 0 : 1), pass ? c : Rgb{0, 0, 0});
    // Each character advances by its width plus one dot of spacing.
    x += (f.shape->columns + 1) * size;
  }
}

void rectangle(RgbImage& img, int x0, int y0, int x1, int y1, Rgb c) {
  for (int x = x0; x <= x1; ++x) img.set(x, y0, c), img.set(x, y1, c);
  for (int y = y0; y <= y1; ++y) img.set(x0, y, c), img.set(x1, y, c);
}

void sprite_rectangles(RgbImage& img, const Model& m, int scale, const datac::DotFont& labels) {
  std::set<std::string> lamp_images;
  // Lamp images are collected first so the first loop skips them and the second loop draws them in
  // green.
  for (const datac::Lamp& l : m.lamps) lamp_images.insert(l.image_a), lamp_images.insert(l.image_b);
  for (const datac::Sprite& s : m.sprites) {
    // Sprites placed by their callers (digits, the ball) or on the panel have no place here.
    if (s.form == datac::SpriteForm::kShortLinear || s.y <= 4 || lamp_images.count(s.name))
      continue;
    rectangle(img, s.x * scale, s.y * scale, (s.x + s.image.width()) * scale - 1,
              (s.y + s.image.height()) * scale - 1, {0, 220, 255});
  }
  for (const datac::Lamp& l : m.lamps) {
    const datac::Sprite* a = m.find_sprite(l.image_a);
    rectangle(img, a->x * scale, a->y * scale, (a->x + a->image.width()) * scale - 1,
              (a->y + a->image.height()) * scale - 1, {0, 255, 0});
    // The lamp number is drawn five dots above the lamp's first image.
    label(img, labels, a->x * scale, a->y * scale - 5 * scale, std::to_string(l.number),
          {0, 255, 0}, scale);
  }
}

}  // namespace

RgbImage render_picture(const Model& m, int scale, bool rectangles, const datac::DotFont& labels) {
  RgbImage img(datac::kPictureWidth * scale, datac::kPictureHeight * scale);
  for (int y = 0; y < datac::kPictureHeight; ++y)
    for (int x = 0; x < datac::kPictureWidth; ++x)
      blow_up(img, x, y, scale, palette_rgb(m, m.picture.at(x, y)));
  if (rectangles) sprite_rectangles(img, m, scale, labels);
  return img;
}

RgbImage render_collision(const Model& m, int level, int scale, const datac::DotFont& labels) {
  // level is 0 or 1, and other picks the remaining level for showing its solid bands.
  const datac::LevelBands& b = m.bands[level];
  const datac::LevelBands& other = m.bands[1 - level];
  RgbImage img(datac::kPictureWidth * scale, datac::kPictureHeight * scale);
  std::map<int, datac::Point> first_at;
  for (int y = 0; y < datac::kPictureHeight; ++y)
    for (int x = 0; x < datac::kPictureWidth; ++x) {
      int c = m.picture.at(x, y);
      Rgb art = palette_rgb(m, c);
      // Dividing the sum by 12 keeps the grey at 63 or less, a dim backdrop for the band colours.
      int grey = (art.r + art.g + art.b) / 12;
      Rgb out{uint8_t(grey), uint8_t(grey), uint8_t(grey)};
      // The first match wins: flipper art, then kicker, solid, trigger, overlay, and last the
      // other level's solid bands.
      if (m.flipper_art.contains(c)) out = {200, 0, 200};
      else if (datac::in_any(b.kicker, c)) out = {255, 40, 40};
      else if (datac::in_any(b.solid, c)) out = {255, 255, 255};
      else if (datac::in_any(b.trigger, c)) out = hue(c), first_at.emplace(c, datac::Point{x, y});
      else if (datac::in_any(b.overlay, c)) out = {40, 60, uint8_t(120 + grey)};
      else if (datac::in_any(other.solid, c)) out = {160, 160, 0};
      blow_up(img, x, y, scale, out);
    }
  for (const datac::Feature& f : m.features)
    if (datac::in_any(b.trigger, f.colour) && !datac::in_any(b.solid, f.colour))
      first_at[f.colour] = f.points.front();
  // first_at is ordered by colour, so the labels are drawn in rising colour order.
  for (const auto& [c, p] : first_at) {
    char text[8];
    std::snprintf(text, sizeof text, "%d", c);
    label(img, labels, (p.x + 2) * scale, (p.y + 2) * scale, text, hue(c), scale);
  }
  // Pixel lists (flipper shapes, gates) where the program writes them into the picture.
  for (const datac::PixelList& list : m.pixel_lists)
    for (datac::Point p : list.points) {
      // Each point is moved by the list's byte shift to where it is written in the picture.
      const datac::Point at = datac::written_place(p, list.written_shift);
      blow_up(img, at.x, at.y, scale, {255, 150, 0});
    }
  // Sprite outlines are drawn last, over the band colours and the pixel lists.
  sprite_rectangles(img, m, scale, labels);
  return img;
}

RgbImage render_sprite(const Model& m, const datac::Sprite& s, int scale) {
  // The sprite is encoded and decoded again, so the image shown is what the codec stores; the
  // planar form, for one, stores transparent pixels as 0.
  datac::DecodedSprite d =
      datac::decode_sprite(s.form, datac::encode_sprite(s.form, s.x, s.y, s.image));
  RgbImage img(d.image.width() * scale, d.image.height() * scale);
  // In the linear forms colour 0 is drawn as a grey checkerboard; a planar sprite shows 0 in its
  // palette colour.
  const bool transparent_zero = s.form != datac::SpriteForm::kPlanar;
  for (int y = 0; y < d.image.height(); ++y)
    for (int x = 0; x < d.image.width(); ++x) {
      int c = d.image.at(x, y);
      Rgb out = palette_rgb(m, c);
      if (transparent_zero && c == 0) out = ((x + y) % 2) ? Rgb{90, 90, 90} : Rgb{150, 150, 150};
      blow_up(img, x, y, scale, out);
    }
  return img;
}

RgbImage render_font(const datac::DotFont& f, int scale) {
  // Each cell leaves one blank dot of margin on every side of the glyph.
  const int cell_w = (f.shape->columns + 2) * scale, cell_h = (f.shape->rows + 2) * scale;
  // Sixteen glyphs per row, rounded up: 96 glyphs need 6 rows.
  const int rows = (f.shape->glyph_count + 15) / 16;
  RgbImage img(16 * cell_w, rows * cell_h);
  for (int g = 0; g < f.shape->glyph_count; ++g) {
    int ox = (g % 16) * cell_w + scale, oy = (g / 16) * cell_h + scale;
    for (int r = 0; r < f.shape->rows; ++r)
      for (int k = 0; k < f.shape->columns; ++k) {
        // The glyph index is shifted by first_code to get the code that dot expects.
        Rgb c = f.dot(g + f.shape->first_code, r, k) ? Rgb{255, 255, 255} : Rgb{40, 40, 60};
        // Drawing only scale - 1 pixels per dot leaves a one-pixel gap between dots.
        for (int dy = 0; dy < scale - 1; ++dy)
          for (int dx = 0; dx < scale - 1; ++dx)
            img.set(ox + k * scale + dx, oy + r * scale + dy, c);
      }
  }
  return img;
}

}  // namespace dataview
