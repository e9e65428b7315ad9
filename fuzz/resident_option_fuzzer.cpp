// The --resident option as a table program reads it; what it accepts, written out again, must
// read back the same.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "resident/resident.h"
#include "tables/table_count.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  const auto resident = launcher::parse_resident_option(text, tables::kTableCount, &error);
  if (!resident) return 0;
  const auto back = launcher::parse_resident_option(launcher::format_resident_option(*resident),
                                                    tables::kTableCount, &error);
  if (!back || back->driver != resident->driver || back->area != resident->area ||
      back->music != resident->music || back->area_file != resident->area_file ||
      back->call_log != resident->call_log)
    __builtin_trap();
  return 0;
}
