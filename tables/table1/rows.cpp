#include "tables/table1/rows.h"

namespace table1 {

engine::TableProfile rows() { return {}; }

}  // namespace table1
