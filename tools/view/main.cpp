// dataview: renders a description's picture, collision view or sprites, or a dot font, to PNG.
//   dataview picture   <out.png> [--scale n] [--rects] <description>...
//   dataview collision <out.png> [--scale n] [--ramp] <description>...
//   dataview sprite    <name> <out.png> [--scale n] <description>...
//   dataview font      <font file> <out.png> [--scale n]
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "datac/parser.h"
#include "render.h"

namespace {

// Returns exit status 2 for argument errors, apart from status 1 for failures caught in main.
int usage() {
  std::cerr << "usage:\n"
               "  dataview picture   <out.png> [--scale n] [--rects] <description>...\n"
               "  dataview collision <out.png> [--scale n] [--ramp] <description>...\n"
               "  dataview sprite    <name> <out.png> [--scale n] <description>...\n"
               "  dataview font      <font file> <out.png> [--scale n]\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  // At least a command and one more argument are needed.
  if (argc < 3) return usage();
  const std::string what = argv[1];
  std::vector<std::string> args(argv + 2, argv + argc);
  std::string sprite_name;
  // These two commands take a name or a font file before the output path, so it is moved out of
  // args first.
  if (what == "sprite" || what == "font") {
    sprite_name = args[0];
    args.erase(args.begin());
  }
  if (args.empty()) return usage();
  const std::string out = args[0];
  // Default scales: 8 for a sprite, 6 for a font and 2 for the full-picture views.
  int scale = what == "sprite" ? 8 : what == "font" ? 6 : 2;
  bool rects = false, ramp = false;
  std::vector<datac::DescriptionSource> sources;
  try {
    for (size_t i = 1; i < args.size(); ++i) {
      // std::stoi throws on a non-number, which the catch below reports with exit status 1.
      if (args[i] == "--scale" && i + 1 < args.size()) scale = std::stoi(args[++i]);
      else if (args[i] == "--rects") rects = true;
      else if (args[i] == "--ramp") ramp = true;
      else sources.push_back(datac::load_description(args[i]));
    }
    if (scale < 1 || scale > 16) return usage();
    // The label font is loaded from DATAVIEW_FONT_DIR before the command is checked, so the font
    // command also needs it.
    const datac::DotFont labels =
        datac::load_dot_font(std::string(DATAVIEW_FONT_DIR) + "/small.font");
    if (what == "font") {
      // The font command ignores any description files given.
      dataview::write_png(out, dataview::render_font(datac::load_dot_font(sprite_name), scale));
      return 0;
    }
    // Every remaining command needs at least one description.
    if (sources.empty()) return usage();
    datac::Model m = datac::compile_description(sources, {DATAVIEW_FONT_DIR});
    if (what == "picture" || what == "collision") {
      if (!m.has_picture) throw std::runtime_error("the description has no picture");
      dataview::write_png(out, what == "picture"
                                   ? dataview::render_picture(m, scale, rects, labels)
                                   : dataview::render_collision(m, ramp ? 1 : 0, scale, labels));
    } else if (what == "sprite") {
      const datac::Sprite* s = m.find_sprite(sprite_name);
      // find_sprite returns null for an unknown name, which is reported instead of dereferenced.
      if (!s) throw std::runtime_error("no sprite named '" + sprite_name + "'");
      dataview::write_png(out, dataview::render_sprite(m, *s, scale));
    } else {
      return usage();
    }
  } catch (const std::exception& e) {
    std::cerr << e.what() << "\n";
    return 1;
  }
  return 0;
}
