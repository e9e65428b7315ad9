// table4's rows in every part of the engine, on the later tables' rows; its hooks, data and
// art come in make_profile.
#pragma once

#include "engine/table_profile.h"

namespace table4 {

engine::TableProfile rows();

}  // namespace table4
