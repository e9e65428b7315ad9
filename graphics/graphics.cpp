/*
 * Builds the module state; the default constructor points it at one function-local static
 * GraphicsTable of standard rows, which lives for the whole program.
 */
#include "graphics/graphics.h"

namespace gfx {
namespace {

const GraphicsTable& default_table() {
  static const GraphicsTable table1;
  return table1;
}

}  // namespace

Graphics::Graphics() : Graphics(default_table()) {}

Graphics::Graphics(const GraphicsTable& t, const DotFonts& f) : table(&t), fonts(f) {}

}  // namespace gfx
