// Per-table rows of this part of the system: filled in by its developer.
#pragma once

namespace gfx {

struct GraphicsTable {};

}  // namespace gfx
