#include "tables/registry.h"

#include <stdexcept>
#include <string>

#include "tables/table_rows.h"

namespace tables {

static_assert(std::size(kTableRows) == kTableCount);

engine::TableProfile rows_of(int table) {
  if (table < 1 || table > kTableCount)
    throw std::out_of_range("no table " + std::to_string(table) + " among the " +
                            std::to_string(kTableCount));
  return kTableRows[table - 1]();
}

}  // namespace tables
