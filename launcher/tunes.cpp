// Each table's tune, from its own folder (tables/<name>/tune.h).
#include "launcher/tune.h"

#include "tables/table_count.h"
#include "tables/table_tunes.h"

namespace launcher {

static_assert(std::size(tables::kTableTunes) == tables::kTableCount);

const TuneScore& tune_for_table(int table) { return *tables::kTableTunes[size_t(table - 1)]; }

}  // namespace launcher
