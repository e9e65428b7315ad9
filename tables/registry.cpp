/*
 * Looks up per-table data by number, 1 to kTableCount. Both lookups check the number first and
 * then index their array at table - 1. The static_asserts keep both arrays the same length as the
 * count.
 */
#include "tables/registry.h"

#include <stdexcept>
#include <string>

#include "tables/table_rows.h"
#include "tables/table_sounds.h"

namespace tables {
namespace {

void check_number(int table) {
  // Table 0 or kTableCount + 1 throws, with the message naming the number asked for and the count.
  if (table < 1 || table > kTableCount)
    throw std::out_of_range("no table " + std::to_string(table) + " among the " +
                            std::to_string(kTableCount));
}

}  // namespace

static_assert(std::size(kTableRows) == kTableCount);
static_assert(std::size(kTableSounds) == kTableCount);

engine::TableProfile rows_of(int table) {
  check_number(table);
  // Each kTableRows entry is called, so every call builds its profile anew.
  return kTableRows[table - 1]();
}

const launcher::TableSounds& sounds_of(int table) {
  check_number(table);
  return *kTableSounds[table - 1];
}

}  // namespace tables
