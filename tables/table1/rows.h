// table1's rows in every part of the engine, the standard rows themselves; its hooks, data and
// art come in make_profile.
#pragma once

#include "engine/table_profile.h"

namespace table1 {

engine::TableProfile rows();

}  // namespace table1
