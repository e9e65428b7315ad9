// Per-table rows of this part of the system: filled in by its developer.
#pragma once

namespace engine {

struct EffectsTable {};

}  // namespace engine
