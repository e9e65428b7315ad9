/*
 * Runs the checks a parsed Model states and gathers each failure as "where: message". run_checks
 * builds a Checker; run performs the picture checks (features, bands, confines) only when there is
 * a picture, then checks forbidden colours, lamp placement and sprites that must equal the
 * picture, and finally wall thickness per wall check. Checks append to one list rather than
 * stopping. Several report only the first offending pixel, so one fault gives one line.
 */
#include "checks.h"

#include <algorithm>
#include <set>

#include "raster.h"
#include "wall_check.h"

namespace datac {
namespace {

// Formats a pixel as "(x, y)" for messages.
std::string at(int x, int y) { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }

// The pixels a feature names: listed pixels, a line, or every pixel of its rectangle.
std::vector<Point> feature_area(const Feature& f) {
  if (f.kind == Feature::Kind::kAt) return f.points;
  if (f.kind == Feature::Kind::kLine) return line_points(f.points[0], f.points[1]);
  std::vector<Point> out;
  Point a = f.points[0], b = f.points[1];
  for (int y = std::min(a.y, b.y); y <= std::max(a.y, b.y); ++y)
    for (int x = std::min(a.x, b.x); x <= std::max(a.x, b.x); ++x) out.push_back({x, y});
  return out;
}

class Checker {
 public:
  explicit Checker(const Model& m) : m_(m) {}

  std::vector<std::string> run() {
    if (m_.has_picture) {
      features();
      bands();
      confines();
    }
    forbidden();
    lamps();
    same_as_picture();
    if (m_.has_picture)
      for (const WallCheck& w : m_.wall_checks)
        for (const std::string& s : check_wall_thickness(m_, w.level))
          out_.push_back(w.where + ": " + s);
    return out_;
  }

 private:
  void add(const std::string& where, const std::string& what) {
    out_.push_back(where + ": " + what);
  }
  // Off-picture pixels read as -1, so an area may reach past the edge without indexing out of the
  // arrays.
  int pic(int x, int y) const { return m_.picture.inside(x, y) ? m_.picture.at(x, y) : -1; }

  void features() {
    std::map<int, std::set<std::pair<int, int>>> listed;  // colour -> pixels its features name
    std::map<int, const Feature*> closed;                 // colours that occur nowhere else
    for (const Feature& f : m_.features) {
      const std::string label =
          "feature '" + f.name + "' (colour " + std::to_string(f.colour) + ")";
      std::vector<Point> area = feature_area(f);
      for (Point p : area) listed[f.colour].insert({p.x, p.y});
      // A feature not marked open claims its colour for the places listed.
      if (!f.open) closed.emplace(f.colour, &f);
      int found = 0;
      // lo and hi start beyond any picture coordinate, so the first matching pixel sets both.
      Point lo{1000, 1000}, hi{-1, -1};
      for (Point p : area) {
        int c = pic(p.x, p.y);
        if (c == f.colour) {
          ++found;
          lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
          hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
        } else if (f.kind != Feature::Kind::kBounds) {
          add(f.where, label + ": pixel " + at(p.x, p.y) + " is colour " + std::to_string(c));
          break;
        }
      }
      // kBounds instead requires the matching pixels to span exactly the rectangle. area.front()
      // is its top-left corner and area.back() its bottom-right, as built by feature_area.
      if (f.kind == Feature::Kind::kBounds) {
        Point a = area.front(), b = area.back();
        if (!found)
          add(f.where,
              label + ": no pixel of the colour between " + at(a.x, a.y) + " and " + at(b.x, b.y));
        else if (!(lo == a) || !(hi == b))
          add(f.where, label + ": its pixels span " + at(lo.x, lo.y) + " to " + at(hi.x, hi.y) +
                           ", not " + at(a.x, a.y) + " to " + at(b.x, b.y));
      }
      // A negative count means the description states none.
      if (f.count >= 0 && found != f.count)
        add(f.where,
            label + ": " + std::to_string(found) + " pixels, not " + std::to_string(f.count));
    }
    // This runs after every feature is seen, so an open feature listed later still releases a
    // closed colour.
    for (const Feature& f : m_.features)
      if (f.open) closed.erase(f.colour);
    // Each remaining closed colour is searched over the whole picture. Setting y to kPictureHeight
    // and breaking leaves both loops at the first stray pixel.
    for (const auto& [colour, f] : closed) {
      const auto& places = listed[colour];
      for (int y = 0; y < kPictureHeight; ++y)
        for (int x = 0; x < kPictureWidth; ++x)
          if (pic(x, y) == colour && !places.count({x, y})) {
            add(f->where, "feature '" + f->name + "' (colour " + std::to_string(colour) +
                              "): the colour also occurs at " + at(x, y) +
                              ", outside its listed places");
            y = kPictureHeight;
            break;
          }
    }
  }

  bool has_feature(int c) const {
    return std::any_of(m_.features.begin(), m_.features.end(),
                       [c](const Feature& f) { return f.colour == c; });
  }
  bool allowed(int c) const {
    return std::any_of(m_.allowed.begin(), m_.allowed.end(),
                       [c](const RangeRule& r) { return r.range.contains(c); });
  }

  // A colour in a level's trigger or kicker band must be a plain wall, flipper art, allowed, or
  // a listed feature: art painted in a colour with a meaning would fire rules or walls.
  void bands() {
    static const char* kLevel[2] = {"table", "ramp"};
    for (int level = 0; level < 2; ++level) {
      const LevelBands& b = m_.bands[level];
      // Levels whose bands are not declared are skipped.
      if (!b.declared) continue;
      std::set<int> reported;
      for (int y = 0; y < kPictureHeight; ++y)
        for (int x = 0; x < kPictureWidth; ++x) {
          int c = pic(x, y);
          bool kicker = in_any(b.kicker, c);
          if (!kicker && !in_any(b.trigger, c)) continue;
          // Being solid on some level excuses only trigger colours; a kicker colour needs flipper
          // art, an allowed range or a feature.
          if ((solid_anywhere(c) && !kicker) || m_.flipper_art.contains(c) || allowed(c) ||
              has_feature(c))
            continue;
          // Each offending colour is reported once per level, at its first pixel in row order.
          if (reported.insert(c).second)
            add(b.where, "colour " + std::to_string(c) + " at " + at(x, y) + " lies in the " +
                             (kicker ? "kicker" : "trigger") + " band of the " + kLevel[level] +
                             " level but is no wall, listed feature or allowed colour");
        }
    }
  }

  bool solid_anywhere(int c) const {
    return in_any(m_.bands[0].solid, c) || in_any(m_.bands[1].solid, c);
  }

  // Every pixel whose colour is in a confine's range must lie in one of its rectangles, corners in
  // either order. Only the first stray pixel of each confine is reported.
  void confines() {
    for (const Confine& c : m_.confines)
      for (int y = 0; y < kPictureHeight; ++y)
        for (int x = 0; x < kPictureWidth; ++x) {
          if (!c.range.contains(pic(x, y))) continue;
          bool inside = std::any_of(c.rects.begin(), c.rects.end(), [&](const auto& r) {
            return x >= std::min(r.first.x, r.second.x) && x <= std::max(r.first.x, r.second.x) &&
                   y >= std::min(r.first.y, r.second.y) && y <= std::max(r.first.y, r.second.y);
          });
          if (!inside) {
            add(c.where, "colour " + std::to_string(pic(x, y)) + " at " + at(x, y) +
                             " lies outside its confining rectangles");
            y = kPictureHeight;
            break;
          }
        }
  }

  void forbidden() {
    for (const RangeRule& r : m_.forbidden) {
      // Finds the first pixel in row order whose colour is in the forbidden range. The comma
      // expression stores its place and returns true.
      auto first_in = [&](const Canvas& c, Point& where) {
        for (int y = 0; y < c.height(); ++y)
          for (int x = 0; x < c.width(); ++x)
            if (r.range.contains(c.at(x, y))) return where = {x, y}, true;
        return false;
      };
      Point p;
      if (m_.has_picture && first_in(m_.picture, p))
        add(r.where, "forbidden colour " + std::to_string(m_.picture.at(p.x, p.y)) +
                         " in the picture at " + at(p.x, p.y));
      for (const Sprite& s : m_.sprites)
        if (first_in(s.image, p))
          add(r.where, "forbidden colour " + std::to_string(s.image.at(p.x, p.y)) + " in sprite '" +
                           s.name + "' at " + at(p.x, p.y) + " of the sprite");
    }
  }

  // Checks both images of each lamp. Each must stand at the lamp's place, at an x that is a
  // multiple of 4, on the panel (y 4 or less) exactly when the lamp is a panel lamp, and above row
  // 400. It must also have the stated size when size.x is nonzero.
  void lamps() {
    for (const Lamp& l : m_.lamps) {
      const std::string label = "lamp " + std::to_string(l.number);
      const Sprite* a = m_.find_sprite(l.image_a);
      const Sprite* b = m_.find_sprite(l.image_b);
      for (const Sprite* s : {a, b}) {
        if (s->x != l.at.x || s->y != l.at.y)
          add(l.where, label + ": image '" + s->name + "' stands at " + at(s->x, s->y) + ", not " +
                           at(l.at.x, l.at.y));
        if (s->x % 4 != 0)
          add(l.where, label + ": x " + std::to_string(s->x) + " is not a multiple of 4");
        if (!l.panel && s->y <= 4)
          add(l.where, label + ": y " + std::to_string(s->y) +
                           " would draw on the score panel (rows 4 and above)");
        if (l.panel && s->y > 4) add(l.where, label + ": a panel lamp needs y 4 or less");
        if (s->y + s->image.height() > kPictureHeight)
          add(l.where, label + ": image '" + s->name + "' reaches below row 399");
        if (l.size.x && (s->image.width() != l.size.x || s->image.height() != l.size.y))
          add(l.where, label + ": image '" + s->name + "' is " + std::to_string(s->image.width()) +
                           " x " + std::to_string(s->image.height()) + ", not " +
                           std::to_string(l.size.x) + " x " + std::to_string(l.size.y));
      }
      // Images A and B must also match each other's size.
      if (a->image.width() != b->image.width() || a->image.height() != b->image.height())
        add(l.where, label + ": images A and B differ in size");
    }
  }

  // Sprites flagged same must match the picture pixel by pixel where they are placed, and pixels
  // off the picture compare as -1. done ends both loops at the first difference.
  void same_as_picture() {
    for (const Sprite& s : m_.sprites) {
      if (!s.same) continue;
      if (!m_.has_picture) {
        add(s.where, "sprite '" + s.name + "' must equal the picture, but there is none");
        continue;
      }
      bool done = false;
      for (int y = 0; y < s.image.height() && !done; ++y)
        for (int x = 0; x < s.image.width() && !done; ++x) {
          int px = s.x + x, py = s.y + y;
          if (pic(px, py) != s.image.at(x, y)) {
            add(s.where, "sprite '" + s.name + "' differs from the picture at " + at(px, py) +
                             ": " + std::to_string(s.image.at(x, y)) + " against " +
                             std::to_string(pic(px, py)));
            done = true;
          }
        }
    }
  }

  const Model& m_;
  std::vector<std::string> out_;
};

}  // namespace

// A fresh Checker per call, so out_ starts empty.
std::vector<std::string> run_checks(const Model& model) { return Checker(model).run(); }

}  // namespace datac
