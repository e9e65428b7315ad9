// Each table's tune, from its own folder (tables/<name>/data/music.desc, compiled by datac).
#include "launcher/tune.h"

#include <stdexcept>
#include <string>

#include "tables/table_count.h"
#include "tables/table_tunes.h"

namespace launcher {

static_assert(std::size(tables::kTableTunes) == tables::kTableCount);

const TuneScore& tune_for_table(int table) {
  if (table < 1 || table > tables::kTableCount)
    throw std::out_of_range("no tune for table " + std::to_string(table));
  return *tables::kTableTunes[size_t(table - 1)];
}

}  // namespace launcher
