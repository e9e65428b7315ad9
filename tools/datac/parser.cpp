/*
 * Turns description sources into one Model. compile_description feeds every source to a single
 * Parser in order and then calls finish once. parse splits each source into lines. While a bitmap
 * block is open, each line goes to bitmap_line; otherwise statement dispatches on the first word.
 * Drawing statements are tried first and paint the open sprite or else the picture. State shared
 * across all sources includes the model, the set of claimed identifiers and the line used for
 * error places. finish runs the checks that need every statement seen, then moves the model out.
 */
#include "parser.h"

#include <cctype>
#include <memory>
#include <set>
#include <stdexcept>

#include "dot_font.h"
#include "music_statements.h"
#include "named_numbers.h"
#include "palette_flipper.h"
#include "player_layout.h"
#include "raster.h"
#include "shading_statements.h"
#include "text_file.h"

namespace datac {
namespace {

using Words = std::vector<std::string>;

// Names become C++ identifiers in the generated code.
bool is_cpp_keyword(const std::string& s) {
  // Any name equal to one of these words is refused by is_identifier.
  static const std::set<std::string> kKeywords = {
      "alignas", "alignof",   "and",    "asm",      "auto",      "bool",     "break",    "case",
      "catch",   "char",      "class",  "const",    "constexpr", "continue", "default",  "delete",
      "do",      "double",    "else",   "enum",     "explicit",  "export",   "extern",   "false",
      "float",   "for",       "friend", "goto",     "if",        "inline",   "int",      "long",
      "mutable", "namespace", "new",    "noexcept", "not",       "nullptr",  "operator", "or",
      "private", "protected", "public", "register", "return",    "short",    "signed",   "sizeof",
      "static",  "struct",    "switch", "template", "this",      "throw",    "true",     "try",
      "typedef", "typename",  "union",  "unsigned", "using",     "virtual",  "void",     "volatile",
      "while",   "xor"};
  return kKeywords.count(s) > 0;
}

bool is_identifier(const std::string& s) {
  if (is_cpp_keyword(s)) return false;
  // The empty string fails here; the cast keeps isalpha defined for negative char values.
  if (s.empty() || !(std::isalpha(static_cast<unsigned char>(s[0])) || s[0] == '_')) return false;
  for (char ch : s)
    if (!(std::isalnum(static_cast<unsigned char>(ch)) || ch == '_')) return false;
  return true;
}

class Parser {
 public:
  // The options are held by reference, so they must outlive the parser.
  explicit Parser(const CompileOptions& options) : options_(options) {}

  void parse(const DescriptionSource& source) {
    source_ = &source;
    const std::vector<SourceLine> lines = split_lines(source.text, source.file_name);
    // Gives the checks after the loop a place in this file; its number is the count of lines and
    // its text is empty.
    const SourceLine end_of_file{source.file_name, int(lines.size()), ""};
    for (const SourceLine& l : lines) {
      line_ = &l;
      // While a bitmap is open, every line goes to bitmap_line, even blank ones and ones that look
      // like statements; only its 'end' closes the block.
      if (bitmap_) {
        bitmap_line(l);
        continue;
      }
      Words w = l.words();
      if (!w.empty()) statement(w);
    }
    line_ = &end_of_file;
    // An open bitmap or sprite cannot run past the end of its file, so neither block ever spans
    // two sources.
    if (bitmap_) fail("'bitmap' has no 'end'");
    if (sprite_) fail("sprite '" + sprite_->name + "' has no 'end'");
  }

  Model finish() {
    // A 'then' target may only be given in a later source, so this check waits until every source
    // is parsed.
    for (const SpeakerList& s : model_.speaker)
      if (s.runs_into >= 0 && !speaker_defined(s.runs_into))
        throw std::runtime_error(s.where + ": effect " + std::to_string(s.runs_into) +
                                 " that this list runs into has no list");
    // Once any speaker list exists, each effect from 0 to kSpeakerEffects - 1 needs one. With no
    // speaker statements at all, nothing is required.
    if (!model_.speaker.empty())
      for (int e = 0; e < kSpeakerEffects; ++e)
        if (!speaker_defined(e))
          throw std::runtime_error("speaker effect " + std::to_string(e) + " has no list");
    // Trigger names go into the same names_ set as every claimed name, so a feature name that
    // clashes with a sprite or array fails. The error uses the feature's own place, because line_
    // no longer points at a statement.
    name_triggers(model_, [this](const std::string& name, const std::string& where) {
      if (!names_.insert(name).second)
        throw std::runtime_error(where + ": the name '" + name + "' is used twice");
    });
    finish_named_numbers(model_);
    finish_music(model_.music);
    return std::move(model_);
  }

 private:
  [[noreturn]] void fail(const std::string& what) const {
    throw std::runtime_error(line_->where() + ": " + what);
  }

  int number(const std::string& w) const { return parse_int(w, *line_); }

  // Accepts a number or a colour name, optionally followed by "+offset". The search for '+' starts
  // at 1. If sky is 40, "sky+3" gives 43, while "250+10" sums to 260 and fails. The sum is 64-bit
  // so that adding the offset cannot overflow int.
  int colour(const std::string& w) const {
    size_t op = w.find('+', 1);
    std::string head = op == std::string::npos ? w : w.substr(0, op);
    int value;
    if (std::isdigit(static_cast<unsigned char>(head[0]))) {
      value = number(head);
    } else {
      auto it = model_.colour_names.find(head);
      if (it == model_.colour_names.end()) fail("colour '" + head + "' has no name entry");
      value = it->second;
    }
    const int64_t sum = op == std::string::npos ? value : int64_t(value) + number(w.substr(op + 1));
    if (sum < 0 || sum > 255) fail("colour '" + w + "' is outside 0-255");
    return int(sum);
  }

  ColourRange range(const std::string& w) const {
    // The dash search starts at 1, so the first character is never taken as the separator. One
    // colour gives a range of one entry. With sky at 40, "sky-sky+7" gives 40..47.
    size_t dash = w.find('-', 1);
    if (dash == std::string::npos) return {colour(w), colour(w)};
    ColourRange r{colour(w.substr(0, dash)), colour(w.substr(dash + 1))};
    if (r.first > r.last) fail("colour range '" + w + "' runs backwards");
    return r;
  }

  void need(const Words& w, size_t n, const char* form) const {
    if (w.size() < n) fail(std::string("expected: ") + form);
  }
  void exactly(const Words& w, size_t n, const char* form) const {
    if (w.size() != n) fail(std::string("expected: ") + form);
  }

  // Coordinates and sizes of drawing stay near the picture, so a slip cannot make a shape of
  // billions of pixels.
  int coordinate(const std::string& w) const {
    int v = number(w);
    if (v < -4096 || v > 4096) fail("'" + w + "' is far outside the picture");
    return v;
  }
  int thickness(const std::string& w) const {
    int v = number(w);
    if (v < 1 || v > 64) fail("widths and thicknesses are 1-64");
    return v;
  }

  Point point(const Words& w, size_t i) const { return {coordinate(w[i]), coordinate(w[i + 1])}; }

  std::vector<Point> points(const Words& w, size_t from) const {
    // Needs at least one pair and an even number of words after `from`; "... 1 2 3" fails.
    if ((w.size() - from) % 2 != 0 || w.size() == from) fail("expected pairs of x y");
    std::vector<Point> out;
    for (size_t i = from; i < w.size(); i += 2) out.push_back(point(w, i));
    return out;
  }

  // Every identifier the generated code will hold passes through here. names_ lives for the whole
  // compile, so the same name in two source files also fails.
  void claim(const std::string& name) {
    if (!is_identifier(name)) fail("'" + name + "' is not a usable name");
    if (!names_.insert(name).second) fail("the name '" + name + "' is used twice");
  }

  // An open sprite takes drawing statements even before 'picture'. Outside a sprite, the picture
  // must already exist.
  Canvas& canvas() {
    if (sprite_) return sprite_->image;
    if (!model_.has_picture) fail("drawing before 'picture'");
    return model_.picture;
  }

  // Each font kind is loaded once, from font_dir/<kind>.font, and then kept in fonts_. A reference
  // into the std::map stays valid when later kinds are added.
  const DotFont& font(const std::string& kind) {
    auto it = fonts_.find(kind);
    if (it != fonts_.end()) return it->second;
    if (!font_shape(kind)) fail("font '" + kind + "' is not large, medium or small");
    if (options_.font_dir.empty()) fail("no font directory given for text");
    return fonts_[kind] = load_dot_font(options_.font_dir + "/" + kind + ".font");
  }

  bool speaker_defined(int effect) const {
    for (const SpeakerList& s : model_.speaker)
      if (s.effect == effect) return true;
    return false;
  }

  void statement(const Words& w) {
    // draw is tried first, so drawing words work both inside and outside a sprite. Inside a sprite
    // the only other words allowed are 'end' and 'base'.
    const std::string& k = w[0];
    if (draw(w)) return;
    if (sprite_) {
      if (k == "end") return end_sprite();
      if (k == "base") return base(w);
      fail("'" + k + "' cannot stand inside a sprite");
    }
    if (k == "colour") return colour_entry(w);
    if (k == "name") return name_entry(w);
    if (k == "ramp") return ramp(w);
    if (k == "picture") return picture(w);
    if (k == "snapshot") return snapshot(w);
    if (k == "sprite") return begin_sprite(w);
    if (k == "lamps") return lamps(w);
    if (k == "lamp") return lamp(w);
    if (k == "pixels" || k == "edge" || k == "mirror") return pixel_list(w);
    if (k == "pixel_lists" || k == "sprite_list") return pointer_list(w);
    if (k == "written") return written(w);
    if (k == "bytes" || k == "words" || k == "signed_words") return number_array(w);
    if (k == "speaker") return speaker(w);
    if (is_named_number_statement(k))
      return run_named_number_statement(w, line_->where(), model_, word_reader());
    if (k == "dotfont") return dotfont(w);
    if (k == "flipper_art") return flipper_art(w);
    if (k == "flipper_palette") return flipper_palette(w);
    if (k == "bands") return bands(w);
    if (k == "flipper_colours") return flipper_colours(w);
    if (k == "feature") return feature(w);
    if (k == "forbid" || k == "allow") return range_rules(w);
    if (k == "confine") return confine(w);
    if (k == "check") return check(w);
    if (is_music_statement(k)) return music(w);
    if (is_player_statement(k)) return run_player_statement(w, model_.player, word_reader());
    fail("unknown statement '" + k + "'");
  }

  // ---- palette -------------------------------------------------------------------------------

  int level(const std::string& w) const {
    const int v = number(w);
    if (v < 0 || v > 255) fail("colour levels are 0-255");
    return v;
  }

  // index comes from colour(), so it is within 0-255. Any single entry marks the palette as
  // present.
  void set_rgb(int index, int r, int g, int b) {
    model_.palette[index] = {uint8_t(r), uint8_t(g), uint8_t(b)};
    model_.has_palette = true;
  }

  void add_name(const std::string& name, int index) {
    // Names get the "colour_" prefix, so a colour and a sprite may share a name but two colours
    // may not. Because claim fails on a duplicate, the map entry is never overwritten.
    // colour_order keeps the order in which names were declared.
    claim("colour_" + name);
    model_.colour_names[name] = index;
    model_.colour_order.push_back(name);
  }

  void colour_entry(const Words& w) {
    exactly(w, 6, "colour <name> <index> <red> <green> <blue>");
    // The index may itself be a name with an offset, such as naming an entry relative to another
    // colour.
    int index = colour(w[2]);
    add_name(w[1], index);
    set_rgb(index, level(w[3]), level(w[4]), level(w[5]));
  }

  void name_entry(const Words& w) {
    exactly(w, 3, "name <name> <index>");
    add_name(w[1], colour(w[2]));
  }

  void ramp(const Words& w) {
    exactly(w, 10, "ramp <name> <first> <last> <r g b> <r g b>");
    int first = colour(w[2]), last = colour(w[3]);
    if (last < first) fail("a ramp runs from its first index up to its last");
    add_name(w[1], first);
    const int a[3] = {level(w[4]), level(w[5]), level(w[6])};
    const int b[3] = {level(w[7]), level(w[8]), level(w[9])};
    // Each channel is interpolated as a + ((b - a)*i*2 + n) / (2n). For a rising channel this
    // rounds to nearest: with n = 4, a = 0, b = 255 and i = 1 it gives 514 / 8 = 64. A one-entry
    // ramp (n = 0) takes the first colour and avoids dividing by zero. Only the first index is
    // named.
    const int n = last - first;
    for (int i = 0; i <= n; ++i) {
      int v[3];
      for (int c = 0; c < 3; ++c)
        v[c] = n == 0 ? a[c] : a[c] + ((b[c] - a[c]) * i * 2 + n) / (2 * n);
      set_rgb(first + i, v[0], v[1], v[2]);
    }
  }

  // ---- picture and sprites ---------------------------------------------------------------------

  void picture(const Words& w) {
    exactly(w, 2, "picture <background colour>");
    if (model_.has_picture) fail("the picture is started twice");
    claim("picture");
    // The picture is always kPictureWidth by kPictureHeight and starts filled with the background
    // colour.
    model_.picture = Canvas(kPictureWidth, kPictureHeight, colour(w[1]));
    model_.has_picture = true;
  }

  void snapshot(const Words& w) {
    exactly(w, 2, "snapshot <name>");
    if (!model_.has_picture) fail("snapshot before 'picture'");
    // Snapshot names are checked only against other snapshots, not against names_.
    if (!is_identifier(w[1]) || model_.snapshots.count(w[1])) fail("bad or repeated snapshot name");
    model_.snapshots[w[1]] = model_.picture;
  }

  void begin_sprite(const Words& w) {
    need(w, 3, "sprite <name> planar|linear <x> <y> <w> <h> [same] / sprite <name> short <w> <h>");
    claim(w[1]);
    auto s = std::make_unique<Sprite>();
    s->name = w[1];
    s->where = line_->where();
    size_t next;
    int width, height;
    // A short sprite has no position, so its x and y keep their defaults and it skips the
    // in-picture check.
    if (w[2] == "short") {
      exactly(w, 5, "sprite <name> short <width> <height>");
      s->form = SpriteForm::kShortLinear;
      width = number(w[3]);
      height = number(w[4]);
      next = 5;
    } else {
      need(w, 7, "sprite <name> planar|linear <x> <y> <width> <height> [same]");
      if (w[2] == "planar") s->form = SpriteForm::kPlanar;
      else if (w[2] == "linear") s->form = SpriteForm::kLinear;
      else fail("a sprite is planar, linear or short");
      s->x = number(w[3]);
      s->y = number(w[4]);
      if (s->x < 0 || s->x >= kPictureWidth || s->y < 0 || s->y >= kPictureHeight)
        fail("a sprite stands in the picture (x 0-" + std::to_string(kPictureWidth - 1) + ", y 0-" +
             std::to_string(kPictureHeight - 1) + ")");
      width = number(w[5]);
      height = number(w[6]);
      next = 7;
      // 'same' is accepted only as an eighth word. Any other extra word fails at the check below.
      if (w.size() == 8 && w[7] == "same") s->same = true, next = 8;
    }
    if (w.size() != next) fail("unexpected words after the sprite's size");
    if (width < 1 || height < 1 || width > 320 || height > 400) fail("bad sprite size");
    // For example, a planar sprite at x 6, or with width 10, fails this check.
    if (s->form == SpriteForm::kPlanar && (s->x % 4 != 0 || width % 4 != 0))
      fail("planar sprite '" + s->name + "' needs x and width multiples of 4 (x " +
           std::to_string(s->x) + ", width " + std::to_string(width) + ")");
    s->image = Canvas(width, height);
    // From here until 'end', drawing statements paint this sprite and only 'base' and 'end' are
    // allowed.
    sprite_ = std::move(s);
  }

  void base(const Words& w) {
    exactly(w, 2, "base picture|<snapshot>|<colour>");
    // from stays null when the word is neither 'picture' nor a snapshot name. The word is then
    // read as a colour, and a bad colour fails on the first pixel.
    const Canvas* from = nullptr;
    if (w[1] == "picture") {
      if (!model_.has_picture) fail("'base picture' before 'picture'");
      from = &model_.picture;
    } else if (model_.snapshots.count(w[1])) {
      from = &model_.snapshots[w[1]];
    }
    Canvas& c = sprite_->image;
    for (int y = 0; y < c.height(); ++y)
      for (int x = 0; x < c.width(); ++x) {
        // The base is the region of the source canvas under the sprite's position. It must lie
        // wholly inside that canvas.
        int px = sprite_->x + x, py = sprite_->y + y;
        if (!from) c.put_base(x, y, colour(w[1]));
        else if (from->inside(px, py)) c.put_base(x, y, from->at(px, py));
        else fail("the sprite reaches outside the picture it is based on");
      }
  }

  void end_sprite() {
    // The index is taken before the push, so it equals the sprite's position in model_.sprites.
    // Its name was already claimed at 'sprite'.
    model_.sprite_index[sprite_->name] = model_.sprites.size();
    model_.sprites.push_back(std::move(*sprite_));
    sprite_.reset();
  }

  // Drawing statements; false when `w` is not one.
  bool draw(const Words& w) {
    const std::string& k = w[0];
    if (k == "fill") {
      exactly(w, 2, "fill <colour>");
      Canvas& c = canvas();
      // Covers the whole current canvas, whether that is the sprite or the picture.
      fill_rect(c, colour(w[1]), {0, 0}, {c.width() - 1, c.height() - 1});
    } else if (k == "rect") {
      exactly(w, 6, "rect <colour> <x0> <y0> <x1> <y1>");
      fill_rect(canvas(), colour(w[1]), point(w, 2), point(w, 4));
    } else if (k == "frame") {
      if (w.size() != 6 && w.size() != 7)
        fail("expected: frame <colour> <x0> <y0> <x1> <y1> [thickness]");
      draw_frame(canvas(), colour(w[1]), point(w, 2), point(w, 4),
                 w.size() == 7 ? thickness(w[6]) : 1);
    } else if (k == "line") {
      exactly(w, 6, "line <colour> <x0> <y0> <x1> <y1>");
      draw_line(canvas(), colour(w[1]), point(w, 2), point(w, 4));
    } else if (k == "polyline") {
      // Five words are one colour, one width and at least one point. polygon and outline need
      // eight words, which means three points.
      need(w, 5, "polyline <colour> <width> <x y>...");
      draw_thick_polyline(canvas(), colour(w[1]), thickness(w[2]), points(w, 3));
    } else if (k == "polygon") {
      need(w, 8, "polygon <colour> <x y> <x y> <x y>...");
      fill_polygon(canvas(), colour(w[1]), points(w, 2));
    } else if (k == "outline") {
      need(w, 8, "outline <colour> <x y> <x y> <x y>...");
      draw_outline(canvas(), colour(w[1]), points(w, 2));
    } else if (k == "circle") {
      exactly(w, 5, "circle <colour> <cx> <cy> <radius>");
      // The radius goes through the same bound as a coordinate.
      fill_circle(canvas(), colour(w[1]), point(w, 2), coordinate(w[4]));
    } else if (k == "ring") {
      if (w.size() != 5 && w.size() != 6)
        fail("expected: ring <colour> <cx> <cy> <radius> [thickness]");
      draw_ring(canvas(), colour(w[1]), point(w, 2), coordinate(w[4]),
                w.size() == 6 ? thickness(w[5]) : 1);
    } else if (k == "ellipse") {
      exactly(w, 6, "ellipse <colour> <cx> <cy> <rx> <ry>");
      fill_ellipse(canvas(), colour(w[1]), point(w, 2), coordinate(w[4]), coordinate(w[5]));
    } else if (k == "arc") {
      if (w.size() != 7 && w.size() != 8)
        fail("expected: arc <colour> <cx> <cy> <radius> <from> <to> [thickness]");
      draw_arc(canvas(), colour(w[1]), point(w, 2), coordinate(w[4]), coordinate(w[5]),
               coordinate(w[6]), w.size() == 8 ? thickness(w[7]) : 1);
    } else if (k == "pixel") {
      need(w, 4, "pixel <colour> <x y>...");
      Canvas& c = canvas();
      int col = colour(w[1]);
      for (Point p : points(w, 2)) c.paint(p.x, p.y, col);
    } else if (k == "gradient") {
      exactly(w, 8, "gradient <first> <last> <x0> <y0> <x1> <y1> down|across");
      if (w[7] != "down" && w[7] != "across") fail("a gradient runs down or across");
      fill_gradient(canvas(), colour(w[1]), colour(w[2]), point(w, 3), point(w, 5), w[7] == "down");
    } else if (k == "text") {
      text(w);
    } else if (is_shading_statement(k)) {
      run_shading_statement(w, canvas(), word_reader());
    } else if (k == "bitmap") {
      exactly(w, 3, "bitmap <x> <y>");
      // Called only for its check, so a bitmap outside a sprite fails before 'picture' is given.
      canvas();
      bitmap_ = std::make_unique<Bitmap>();
      bitmap_->origin = point(w, 1);
    } else {
      return false;
    }
    return true;
  }

  WordReader word_reader() {
    // Lets statement handlers in other files read words with this parser's checks and error
    // places. The six callbacks are number, coordinate, colour, range, fail and claim. The lambdas
    // capture this, so a reader must not outlive the parser.
    return {[this](const std::string& s) { return number(s); },
            [this](const std::string& s) { return coordinate(s); },
            [this](const std::string& s) { return colour(s); },
            [this](const std::string& s) { return range(s); },
            [this](const std::string& s) { fail(s); },
            [this](const std::string& s) { claim(s); }};
  }

  void text(const Words& w) {
    if (w.size() != 5 && w.size() != 6)
      fail("expected: text <colour> <x> <y> \"TEXT\" [large|medium|small]");
    const std::string& quoted = w[4];
    if (quoted.size() < 2 || quoted.front() != '"' || quoted.back() != '"')
      fail("the text needs quotes");
    // Without a sixth word the small font is used.
    const DotFont& f = font(w.size() == 6 ? w[5] : "small");
    Canvas& c = canvas();
    int col = colour(w[1]);
    Point at = point(w, 2);
    // Walks only the characters inside the quotes, skipping the first and last.
    for (size_t i = 1; i + 1 < quoted.size(); ++i) {
      int code = DotFont::glyph_code(static_cast<unsigned char>(quoted[i]));
      if (!f.has_glyph(code)) fail(std::string("the font has no glyph for '") + quoted[i] + "'");
      for (int r = 0; r < f.shape->rows; ++r)
        for (int k = 0; k < f.shape->columns; ++k)
          if (f.dot(code, r, k)) c.paint(at.x + k, at.y + r, col);
      // Leaves one blank column between glyphs; a five-column font advances by 6.
      at.x += f.shape->columns + 1;
    }
  }

  struct Bitmap {
    Point origin;
    // '.' and space start out transparent, and a 'key' line may redefine either. row counts the
    // '|' lines read so far.
    std::map<char, int> keys{{'.', kTransparent}, {' ', kTransparent}};
    int row = 0;
  };

  void bitmap_line(const SourceLine& l) {
    std::string t = l.trimmed();
    // Blank lines and '#' lines are skipped inside a bitmap as well.
    if (t.empty() || t[0] == '#') return;
    if (t[0] == '|') {
      // A row is written "| " and its pixels; the blank after the bar is not a pixel.
      const size_t first = t.size() > 1 && t[1] == ' ' ? 2 : 1;
      Canvas& c = canvas();
      for (size_t i = first; i < t.size(); ++i) {
        auto it = bitmap_->keys.find(t[i]);
        if (it == bitmap_->keys.end())
          fail(std::string("bitmap character '") + t[i] + "' has no key");
        // Transparent keys leave the canvas as it is. With origin (10,5), row 0 "| ab" puts 'a' at
        // (10,5) and 'b' at (11,5).
        if (it->second != kTransparent)
          c.paint(bitmap_->origin.x + int(i - first), bitmap_->origin.y + bitmap_->row, it->second);
      }
      ++bitmap_->row;
      return;
    }
    Words w = l.words();
    if (w[0] == "end" && w.size() == 1) {
      bitmap_.reset();
      return;
    }
    if (w[0] != "key" || w.size() != 3 || w[1].size() != 1)
      fail(
          "inside a bitmap: 'key <character> <colour|transparent>', rows starting with '|', or "
          "'end'");
    // A key may be redefined; rows read after the change use the new colour.
    bitmap_->keys[w[1][0]] = w[2] == "transparent" ? kTransparent : colour(w[2]);
  }

  // ---- lamps, lists and arrays -------------------------------------------------------------

  void lamps(const Words& w) {
    exactly(w, 2, "lamps <number of sprite lamps>");
    // sprite_lamps is zero until 'lamps' is given, and the range check refuses 'lamps 0'.
    if (model_.sprite_lamps) fail("'lamps' is given twice");
    claim("lamp_images");
    model_.sprite_lamps = number(w[1]);
    if (model_.sprite_lamps < 1 || model_.sprite_lamps > 255) fail("bad sprite lamp count");
  }

  void lamp(const Words& w) {
    const char* form = "lamp <n> <image A> <image B> at <x> <y> [size <w> <h>] [panel]";
    // The size check comes before reading w[4], so short lines fail here and never index past the
    // end.
    if (w.size() < 7 || w[4] != "at") fail(std::string("expected: ") + form);
    if (!model_.sprite_lamps) fail("'lamp' before 'lamps'");
    Lamp l;
    l.number = number(w[1]);
    if (l.number < 1 || l.number > model_.sprite_lamps)
      fail("lamp number outside 1-" + std::to_string(model_.sprite_lamps));
    for (const Lamp& o : model_.lamps)
      if (o.number == l.number) fail("lamp " + w[1] + " is given twice");
    l.image_a = w[2];
    l.image_b = w[3];
    // Both images must be planar sprites that find_sprite already knows.
    for (const std::string& s : {l.image_a, l.image_b}) {
      const Sprite* sp = model_.find_sprite(s);
      if (!sp) fail("lamp image '" + s + "' is not a sprite defined before it");
      if (sp->form != SpriteForm::kPlanar) fail("lamp image '" + s + "' is not planar");
    }
    l.at = point(w, 5);
    size_t i = 7;
    // 'size' must come before 'panel'; "... at 10 20 panel size 4 4" fails.
    if (i + 3 <= w.size() && w[i] == "size") l.size = point(w, i + 1), i += 3;
    if (i < w.size() && w[i] == "panel") l.panel = true, ++i;
    if (i != w.size()) fail(std::string("expected: ") + form);
    l.where = line_->where();
    model_.lamps.push_back(l);
  }

  void pixel_list(const Words& w) {
    PixelList p;
    p.where = line_->where();
    // A mirror copies the source's half and reflects its points about the axis. It may then
    // replace one point, chosen by index or by 'last'.
    if (w[0] == "mirror") {
      if (w.size() != 5 && w.size() != 9)
        fail("expected: mirror <name> <source> axis <a> [set last|<i> <x> <y>]");
      auto it = model_.pixel_list_index.find(w[2]);
      if (it == model_.pixel_list_index.end())
        fail("'" + w[2] + "' is not a pixel list defined before");
      if (w[3] != "axis") fail("expected 'axis'");
      const PixelList& src = model_.pixel_lists[it->second];
      p.half = src.half;
      p.points = mirror_points(src.points, coordinate(w[4]));
      if (w.size() == 9) {
        if (w[5] != "set") fail("expected 'set'");
        // A negative index becomes a huge size_t, and an empty list makes 'last' wrap around; both
        // fail the check below.
        size_t i = w[6] == "last" ? p.points.size() - 1 : size_t(number(w[6]));
        if (i >= p.points.size()) fail("no such point in the list");
        p.points[i] = point(w, 7);
      }
    } else {
      need(w, 5, "pixels|edge <name> upper|lower|whole [count <n>] <x y>...");
      if (!parse_half(w[2], p.half)) fail("a pixel list lies in the upper, lower or whole picture");
      size_t from = 3;
      int count = 0;
      // 'count' is read only for 'edge'. Errors from connected_edge are turned into errors with
      // this line's place.
      if (w[0] == "edge" && w[3] == "count") {
        count = number(w[4]);
        if (count < 1 || count > 4096) fail("an edge has 1-4096 points");
        from = 5;
      }
      std::vector<Point> pts = points(w, from);
      try {
        p.points = w[0] == "edge" ? connected_edge(pts, count) : pts;
      } catch (const std::invalid_argument& e) {
        fail(e.what());
      }
    }
    // Each point must pass half_offset for its half before the list is kept.
    for (Point pt : p.points) {
      try {
        half_offset(pt, p.half);
      } catch (const std::invalid_argument& e) {
        fail(e.what());
      }
    }
    claim(w[1]);
    p.name = w[1];
    // Set before the push, so the index is the list's position in pixel_lists.
    model_.pixel_list_index[p.name] = model_.pixel_lists.size();
    model_.pixel_lists.push_back(std::move(p));
  }

  void written(const Words& w) {
    need(w, 3, "written <bytes> <pixel list>...");
    const int shift = number(w[1]);
    for (size_t i = 2; i < w.size(); ++i) {
      auto it = model_.pixel_list_index.find(w[i]);
      if (it == model_.pixel_list_index.end())
        fail("'" + w[i] + "' is not a pixel list defined before");
      PixelList& p = model_.pixel_lists[it->second];
      // Each point of each named list must pass written_place with this shift. A later 'written'
      // naming the same list replaces its shift.
      for (Point pt : p.points) {
        try {
          written_place(pt, shift);
        } catch (const std::invalid_argument& e) {
          fail(e.what());
        }
      }
      p.written_shift = shift;
    }
  }

  void pointer_list(const Words& w) {
    need(w, 3, "pixel_lists|sprite_list <name> <item>...");
    PointerList p;
    p.name = w[1];
    p.of_sprites = w[0] == "sprite_list";
    for (size_t i = 2; i < w.size(); ++i) {
      // A sprite list may hold "null" items. Every other item must already be known when this line
      // is read.
      bool known = p.of_sprites ? (w[i] == "null" || model_.find_sprite(w[i]))
                                : model_.pixel_list_index.count(w[i]) > 0;
      if (!known) fail("'" + w[i] + "' is not defined before this list");
      p.items.push_back(w[i]);
    }
    claim(p.name);
    model_.pointer_lists.push_back(std::move(p));
  }

  void number_array(const Words& w) {
    need(w, 3, "bytes|words|signed_words <name> <value>...");
    NumberArray a;
    a.name = w[1];
    a.type = w[0] == "bytes"   ? NumberArray::Type::kU8
             : w[0] == "words" ? NumberArray::Type::kU16
                               : NumberArray::Type::kI16;
    // bytes take 0-255, words 0-65535 and signed_words -32768-32767; "bytes t 256" fails.
    const int lo = a.type == NumberArray::Type::kI16 ? -32768 : 0;
    const int hi = a.type == NumberArray::Type::kU8    ? 255
                   : a.type == NumberArray::Type::kU16 ? 65535
                                                       : 32767;
    for (size_t i = 2; i < w.size(); ++i) {
      int v = number(w[i]);
      if (v < lo || v > hi) fail("'" + w[i] + "' does not fit the array's type");
      a.values.push_back(v);
    }
    claim(a.name);
    model_.arrays.push_back(std::move(a));
  }

  void speaker(const Words& w) {
    need(w, 4, "speaker <effect> <divisor>... end|then <effect>");
    // The first speaker statement reserves the two storage names.
    if (model_.speaker.empty()) {
      claim("speaker_storage");
      claim("speaker_tables");
    }
    SpeakerList s;
    s.where = line_->where();
    s.effect = number(w[1]);
    if (s.effect < 0 || s.effect >= kSpeakerEffects) fail("speaker effects are 0-24");
    if (speaker_defined(s.effect)) fail("effect " + w[1] + " has a list already");
    // A list ending "then E" must be followed directly by E's list. This holds even across
    // sources, because it looks at the last list stored. After "speaker 3 100 then 4", the next
    // list must be for effect 4.
    if (!model_.speaker.empty() && model_.speaker.back().runs_into >= 0 &&
        model_.speaker.back().runs_into != s.effect)
      fail("the list before runs into effect " + std::to_string(model_.speaker.back().runs_into) +
           ", so that effect's list must come next");
    size_t i = 2;
    for (; i < w.size() && w[i] != "end" && w[i] != "then"; ++i) {
      int v = number(w[i]);
      // 65535 is kept for the list terminator, so divisors stop at 65534.
      if (v < 1 || v > 0xFFFE) fail("a divisor is 1-65534 (65535 ends a list)");
      s.divisors.push_back(v);
    }
    if (i == w.size()) fail("a speaker list ends with 'end' or 'then <effect>'");
    if (w[i] == "end") {
      if (i + 1 != w.size()) fail("words after 'end'");
    } else {
      if (i + 2 != w.size()) fail("expected 'then <effect>'");
      s.runs_into = number(w[i + 1]);
      // The target must not have a list yet, so chains only move forward and cannot loop back.
      if (s.runs_into < 0 || s.runs_into >= kSpeakerEffects || speaker_defined(s.runs_into))
        fail("a list runs into the list of an effect not yet given");
    }
    model_.speaker.push_back(std::move(s));
  }

  void dotfont(const Words& w) {
    exactly(w, 3, "dotfont <name> <file>");
    // The path is relative to this description's directory, unlike text fonts, which come from
    // font_dir. The file is loaded before the name is claimed.
    DotFont f = load_dot_font(source_->directory + "/" + w[2]);
    claim(w[1]);
    model_.byte_blocks.push_back({w[1], f.bytes});
  }

  void music(const Words& w) {
    // The four music names are claimed only while the music model has no first place recorded.
    if (model_.music.first_where.empty())
      for (const char* name : {"tune", "signatures", "effect_order", "sounds"}) claim(name);
    run_music_statement(w, line_->where(), model_.music, word_reader());
  }

  // ---- flippers --------------------------------------------------------------------------

  void flipper_art(const Words& w) {
    exactly(w, 6, "flipper_art left|right <frame 0> <frame 1> <frame 2> <frame 3>");
    if (w[1] != "left" && w[1] != "right") fail("flipper_art is for the left or the right flipper");
    if (!model_.has_picture) fail("flipper_art before 'picture'");
    std::vector<PlacedImage> poses;
    for (size_t i = 2; i < 6; ++i) {
      const Sprite* s = model_.find_sprite(w[i]);
      if (!s) fail("'" + w[i] + "' is not a sprite defined before");
      // Each pose is a sprite's image at that sprite's position; paint_flipper_art writes into the
      // picture itself.
      poses.push_back({s->x, s->y, &s->image});
    }
    paint_flipper_art(model_.picture, w[1] == "left" ? kLeftFlipperBase : kRightFlipperBase, poses);
  }

  void flipper_palette(const Words& w) {
    exactly(w, 6, "flipper_palette <name> shown <level> hidden <level>");
    if (w[2] != "shown" || w[4] != "hidden")
      fail("expected: flipper_palette <name> shown <level> hidden <level>");
    int shown = number(w[3]), hidden = number(w[5]);
    if (shown < 0 || shown > 255 || hidden < 0 || hidden > 255) fail("levels are bytes");
    claim(w[1]);
    // Stored as a named byte block built from the two levels.
    model_.byte_blocks.push_back({w[1], flipper_palette_lists(shown, hidden)});
  }

  // ---- checks ------------------------------------------------------------------------------

  void bands(const Words& w) {
    need(w, 4,
         "bands table|ramp solid <ranges> [kicker <ranges>] [overlay <ranges>] [trigger <ranges>]");
    // Level 0 is the table and level 1 is the ramp; each level takes one 'bands' line.
    int level = w[1] == "table" ? 0 : w[1] == "ramp" ? 1 : -1;
    if (level < 0) fail("bands are for the table or the ramp level");
    LevelBands& b = model_.bands[level];
    if (b.declared) fail("bands of this level are given twice");
    b.declared = true;
    b.where = line_->where();
    std::vector<ColourRange>* into = nullptr;
    // Ranges go into the section named most recently. A range before any section word fails.
    // "bands table solid 1-9 kicker 10" gives solid {1..9} and kicker {10}.
    for (size_t i = 2; i < w.size(); ++i) {
      if (w[i] == "solid") into = &b.solid;
      else if (w[i] == "kicker") into = &b.kicker;
      else if (w[i] == "overlay") into = &b.overlay;
      else if (w[i] == "trigger") into = &b.trigger;
      else if (!into) fail("expected solid, kicker, overlay or trigger");
      else into->push_back(range(w[i]));
    }
  }

  void flipper_colours(const Words& w) {
    exactly(w, 4, "flipper_colours <range> cleared_to <colour>");
    if (w[2] != "cleared_to") fail("expected 'cleared_to'");
    model_.flipper_art = range(w[1]);
    // A later flipper_colours line replaces the earlier values.
    model_.flipper_art_cleared_to = colour(w[3]);
  }

  void feature(const Words& w) {
    need(w, 6, "feature <name> <colour> at|fill|line|bounds ... [count <n>] [open]");
    Feature f;
    f.name = w[1];
    f.colour = colour(w[2]);
    f.where = line_->where();
    size_t end = w.size();
    // The trailers come off the end in this order: 'open' last, then 'count <n>'. For "feature x
    // 240 at 10 20 30 40 count 2 open", the coordinates are 10 20 30 40.
    if (w[end - 1] == "open") f.open = true, --end;
    if (end >= 2 && w[end - 2] == "count") f.count = number(w[end - 1]), end -= 2;
    // A copy without the trailers, so points() sees only the x y pairs.
    Words coords(w.begin(), w.begin() + long(end));
    const std::string& kind = w[3];
    if (kind == "at") {
      f.kind = Feature::Kind::kAt;
      f.points = points(coords, 4);
    } else {
      if (end != 8) fail("expected: feature <name> <colour> fill|line|bounds <x0> <y0> <x1> <y1>");
      f.kind = kind == "fill"   ? Feature::Kind::kFill
               : kind == "line" ? Feature::Kind::kLine
               : kind == "bounds"
                   ? Feature::Kind::kBounds
                   : (fail("unknown feature form '" + kind + "'"), Feature::Kind::kAt);
      f.points = {point(w, 4), point(w, 6)};
    }
    model_.features.push_back(std::move(f));
  }

  void range_rules(const Words& w) {
    // Each range is stored with this line's place, so each can be reported on its own.
    need(w, 2, "forbid|allow <colour ranges>...");
    for (size_t i = 1; i < w.size(); ++i)
      (w[0] == "forbid" ? model_.forbidden : model_.allowed)
          .push_back({range(w[i]), line_->where()});
  }

  void confine(const Words& w) {
    need(w, 6, "confine <range> <x0> <y0> <x1> <y1>...");
    // After the range come one or more groups of x0 y0 x1 y1.
    if ((w.size() - 2) % 4 != 0) fail("expected rectangles of x0 y0 x1 y1");
    Confine c;
    c.range = range(w[1]);
    c.where = line_->where();
    for (size_t i = 2; i < w.size(); i += 4) c.rects.push_back({point(w, i), point(w, i + 2)});
    model_.confines.push_back(std::move(c));
  }

  void check(const Words& w) {
    exactly(w, 3, "check walls table|ramp");
    if (w[1] != "walls" || (w[2] != "table" && w[2] != "ramp"))
      fail("expected: check walls table|ramp");
    // Stored as level 0 for the table and 1 for the ramp.
    model_.wall_checks.push_back({w[2] == "table" ? 0 : 1, line_->where()});
  }

  const CompileOptions& options_;
  Model model_;
  // Every name claimed across all sources, including the trigger names added in finish.
  std::set<std::string> names_;
  std::map<std::string, DotFont> fonts_;
  // The sprite open between 'sprite' and 'end'; it is null outside one.
  std::unique_ptr<Sprite> sprite_;
  std::unique_ptr<Bitmap> bitmap_;
  const DescriptionSource* source_ = nullptr;
  // The line now being read; fail takes its place from here.
  const SourceLine* line_ = nullptr;
};

}  // namespace

// False for an empty list.
bool in_any(const std::vector<ColourRange>& ranges, int c) {
  for (const ColourRange& r : ranges)
    if (r.contains(c)) return true;
  return false;
}

Model compile_description(const std::vector<DescriptionSource>& sources,
                          const CompileOptions& options) {
  // One parser for every source, so names, colours and speaker chains carry from one file to the
  // next, in the order the sources are given.
  Parser p(options);
  for (const DescriptionSource& s : sources) p.parse(s);
  return p.finish();
}

DescriptionSource load_description(const std::string& path) {
  // The directory is everything before the last slash, or "." when there is none; "tables/a.desc"
  // gives "tables".
  size_t slash = path.find_last_of('/');
  return {path, read_file(path), slash == std::string::npos ? "." : path.substr(0, slash)};
}

}  // namespace datac
