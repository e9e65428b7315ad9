/*
 * Gathers the compiled glyph tables into one DotFonts, made on the first call.
 */
#include "graphics/dot_font_data.h"

#include "dot_font_glyphs.h"

namespace gfx {

const DotFonts& default_dot_fonts() {
  static const DotFonts fonts{dot_fonts::large_font, dot_fonts::medium_font, dot_fonts::small_font};
  return fonts;
}

}  // namespace gfx
