#include "graphics/dot_font_data.h"

namespace gfx {

const DotFonts& default_dot_fonts() {
  static const DotFonts none{};
  return none;
}

}  // namespace gfx
