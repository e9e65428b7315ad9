/*
 * Turns the words of one generated-art statement into a call of the matching painter from
 * shading.h. Each statement starts with fixed positional words: the keyword, its values, then the
 * four corners of a rectangle. need checks how many there are, and the WordReader's number,
 * coordinate, colour and range readers read them. sections then splits the remaining words into
 * keyword-led groups such as within, from or seed. Every check reports through read.fail before
 * the painter is called, and callers test the keyword with is_shading_statement before calling
 * run_shading_statement.
 */
#include "shading_statements.h"

#include <cstdlib>
#include <map>
#include <stdexcept>

#include "shading.h"

namespace datac {
namespace {

using Words = std::vector<std::string>;

// The statement's words after its fixed ones, grouped under the keywords that lead them.
std::map<std::string, Words> sections(const Words& w, size_t from,
                                      const std::vector<std::string>& keywords,
                                      const WordReader& read) {
  std::map<std::string, Words> out;
  // `into` stays null until the first keyword, so a value that comes before any keyword is refused
  // rather than kept.
  Words* into = nullptr;
  for (size_t i = from; i < w.size(); ++i) {
    bool keyword = false;
    for (const std::string& k : keywords) keyword |= w[i] == k;
    if (keyword) {
      // A keyword met a second time is refused instead of merging its values, e.g. 'within 3
      // within 4'.
      if (out.count(w[i])) read.fail("'" + w[i] + "' is given twice");
      into = &out[w[i]];
    } else if (!into) {
      read.fail("unexpected '" + w[i] + "'");
    } else {
      into->push_back(w[i]);
    }
  }
  // Checked after the walk because a group's values are only known once the next keyword or the
  // end is reached; 'within' as the last word fails here.
  for (const auto& [k, words] : out)
    if (words.empty()) read.fail("'" + k + "' needs at least one value");
  return out;
}

Ranges ranges(const Words& w, const WordReader& read) {
  Ranges out;
  for (const std::string& s : w) out.push_back(read.range(s));
  return out;
}

// Reads the corners from the four words starting at `at` as (x0, y0) and (x1, y1); `within` starts
// empty, meaning every colour, and callers fill it afterwards.
PaintArea area(const Words& w, size_t at, const WordReader& read) {
  return {{read.coordinate(w[at]), read.coordinate(w[at + 1])},
          {read.coordinate(w[at + 2]), read.coordinate(w[at + 3])},
          {}};
}

void need(const Words& w, size_t n, const WordReader& read, const char* form) {
  if (w.size() < n) read.fail(std::string("expected: ") + form);
}

Ranges required(std::map<std::string, Words>& s, const std::string& key, const WordReader& read) {
  if (!s.count(key))
    read.fail("'" + key + " <colour ranges>' is required: it names what may be repainted");
  return ranges(s[key], read);
}

void dither(const Words& w, Canvas& c, const WordReader& read) {
  const char* form =
      "dither <first> <last> <x0> <y0> <x1> <y1> down|across|round [within <ranges>]";
  // Eight fixed words: keyword, first, last, four coordinates and the spread; 'within' is optional
  // here, so without it every colour in the rectangle may be painted.
  need(w, 8, read, form);
  static const std::map<std::string, Spread> kSpreads = {
      {"down", Spread::kDown}, {"across", Spread::kAcross}, {"round", Spread::kRound}};
  auto spread = kSpreads.find(w[7]);
  if (spread == kSpreads.end()) read.fail(form);
  PaintArea a = area(w, 3, read);
  auto s = sections(w, 8, {"within"}, read);
  if (s.count("within")) a.within = ranges(s["within"], read);
  dither_fill(c, read.colour(w[1]), read.colour(w[2]), a, spread->second);
}

void texture(const Words& w, Canvas& c, const WordReader& read) {
  need(w, 7, read,
       "texture wood|felt|metal|stone|stars <range> <x0> <y0> <x1> <y1> [seed <n>] [size <w> <h>] "
       "within <ranges>");
  static const std::map<std::string, Texture> kKinds = {{"wood", Texture::kWood},
                                                        {"felt", Texture::kFelt},
                                                        {"metal", Texture::kMetal},
                                                        {"stone", Texture::kStone},
                                                        {"stars", Texture::kStars}};
  auto kind = kKinds.find(w[1]);
  if (kind == kKinds.end())
    read.fail("texture '" + w[1] + "' is not wood, felt, metal, stone or stars");
  const ColourRange colours = read.range(w[2]);
  // A one-entry range such as 5..5 leaves the material no dark-to-light span.
  if (colours.first == colours.last) read.fail("a texture needs a range of at least two colours");
  PaintArea a = area(w, 3, read);
  auto s = sections(w, 7, {"seed", "size", "within"}, read);
  a.within = required(s, "within", read);
  int seed = 0;
  if (s.count("seed")) {
    if (s["seed"].size() != 1) read.fail("'seed' takes one number");
    seed = read.number(s["seed"][0]);
  }
  // Stays 0 by 0 when 'size' is absent, which paint_texture takes as the kind's own piece size.
  PieceSize size;
  if (s.count("size")) {
    if (kind->second != Texture::kWood && kind->second != Texture::kStone)
      read.fail("'size' is for wood and stone");
    if (s["size"].size() != 2) read.fail("'size' takes a width and a height");
    size = {read.number(s["size"][0]), read.number(s["size"][1])};
    if (size.width < 2 || size.height < 2 || size.width > 320 || size.height > 400)
      read.fail("a piece is 2-320 wide and 2-400 high");
  }
  paint_texture(c, kind->second, colours, a, seed, size);
}

// Reads colour steps for bevel, shadow and light, each within -255..255; an empty list gives an
// empty vector.
std::vector<int> offsets(const Words& w, const WordReader& read) {
  std::vector<int> out;
  for (const std::string& s : w) {
    const int v = read.number(s);
    if (v < -255 || v > 255) read.fail("a colour step is -255 to 255");
    out.push_back(v);
  }
  return out;
}

void bevel(const Words& w, Canvas& c, const WordReader& read) {
  need(w, 9, read, "bevel <x0> <y0> <x1> <y1> on <ranges> light <steps> [shadow <steps>]");
  PaintArea a = area(w, 1, read);
  auto s = sections(w, 5, {"on", "light", "shadow"}, read);
  const Ranges on = required(s, "on", read);
  if (!s.count("light")) read.fail("'light <steps>' is required");
  // When 'shadow' is absent, s["shadow"] inserts an empty list, so bevel_edges gets no shadow
  // steps; an explicit 'shadow' with no values was already refused by sections.
  bevel_edges(c, a, on, offsets(s["light"], read), offsets(s["shadow"], read));
}

void shadow(const Words& w, Canvas& c, const WordReader& read) {
  need(w, 12, read, "shadow <step> <dx> <dy> <x0> <y0> <x1> <y1> from <ranges> within <ranges>");
  const int step = offsets({w[1]}, read)[0];
  const Point d{read.coordinate(w[2]), read.coordinate(w[3])};
  // The offset must move at least one pixel and neither part may exceed 64, so (0, 0) and (3, -70)
  // are both refused.
  if (d.x == 0 && d.y == 0) read.fail("a shadow needs an offset");
  if (std::abs(d.x) > 64 || std::abs(d.y) > 64) read.fail("a shadow falls at most 64 pixels away");
  PaintArea a = area(w, 4, read);
  auto s = sections(w, 8, {"from", "within"}, read);
  const Ranges from = required(s, "from", read);
  a.within = required(s, "within", read);
  drop_shadow(c, a, step, d, from);
}

void light(const Words& w, Canvas& c, const WordReader& read) {
  need(w, 9, read, "light <centre step> <edge step> <x0> <y0> <x1> <y1> within <ranges>");
  const std::vector<int> steps = offsets({w[1], w[2]}, read);
  PaintArea a = area(w, 3, read);
  auto s = sections(w, 7, {"within"}, read);
  a.within = required(s, "within", read);
  light_falloff(c, a, steps[0], steps[1]);
}

// Named apart from shading.h's halo, which it calls; ten fixed words take one range after each of
// 'around' and 'within'.
void halo_statement(const Words& w, Canvas& c, const WordReader& read) {
  need(w, 10, read, "halo <colour> <x0> <y0> <x1> <y1> around <ranges> within <ranges>");
  const int colour = read.colour(w[1]);
  PaintArea a = area(w, 2, read);
  auto s = sections(w, 6, {"around", "within"}, read);
  const Ranges around = required(s, "around", read);
  a.within = required(s, "within", read);
  halo(c, a, colour, around);
}

}  // namespace

bool is_shading_statement(const std::string& k) {
  return k == "dither" || k == "texture" || k == "bevel" || k == "shadow" || k == "halo" ||
         k == "light";
}

// Precondition: w[0] passed is_shading_statement; the last branch takes halo without testing, so
// any other keyword would be read as a halo.
void run_shading_statement(const Words& w, Canvas& c, const WordReader& read) {
  const std::string& k = w[0];
  if (k == "dither") dither(w, c, read);
  else if (k == "texture") texture(w, c, read);
  else if (k == "bevel") bevel(w, c, read);
  else if (k == "shadow") shadow(w, c, read);
  else if (k == "light") light(w, c, read);
  else halo_statement(w, c, read);
}

}  // namespace datac
