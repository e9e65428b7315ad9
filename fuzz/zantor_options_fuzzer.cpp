// zantor's command line, and the --resident option it writes from it: a driver log of any
// name must come back whole from the table program's reading of that option.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_words.h"
#include "launcher/launch_options.h"
#include "resident/resident.h"
#include "tables/table_count.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const FuzzWords line("zantor", data, size);
  launcher::ZantorCommand command;
  if (!launcher::parse_zantor_options(line.argc(), line.argv.data(), command).empty()) return 0;
  launcher::ResidentOption resident;
  resident.music = command.game.table;
  resident.area_file = "/tmp/zantor-fuzz/area.bin";
  resident.call_log = command.driver_log;
  std::string error;
  const auto back = launcher::parse_resident_option(launcher::format_resident_option(resident),
                                                    tables::kTableCount, &error);
  if (!back || back->call_log != resident.call_log || back->music != resident.music)
    __builtin_trap();
  return 0;
}
