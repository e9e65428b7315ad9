// The launcher's resident parts in a table program's machine. Each table program runs as a
// process of its own, so the launcher names its parts on the table program's command line,
// before the "--" of the DOS command tail:
//
//   table1 [host options] --resident driver=0101:0020,area=0101:0100,music=1,file=AREA[,log=LOG] --
//   TAIL
//
// Before the program is loaded, the parts take a DOS memory block (the first one, below the
// program, where the launcher would stay resident), put the music driver's far entry and the
// shared area at the addresses named, and fill the area from the host file AREA (the launcher
// writes the EffectRecords there). When the program has ended, the area is written back to
// AREA, from which the launcher reads the ScoreMailbox, and the driver's calls go to LOG.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/dos.h"
#include "platform/regs.h"
#include "platform/runtime.h"
#include "resident/effect_record.h"
#include "resident/tune.h"

namespace launcher {

// Where the launcher puts its parts: the first block a fresh DOS gives out (one paragraph
// after the arena's start, behind its control block), the driver's entry near its start, the
// shared area after the driver.
constexpr uint16_t kResidentSegment = pc::Dos::kArenaStart + 1;
constexpr pc::FarPtr kDriverEntry{kResidentSegment, 0x0020};
constexpr pc::FarPtr kSharedArea{kResidentSegment, 0x0100};
constexpr uint16_t kResidentParagraphs = (kSharedArea.off + kAreaSize + 15) / 16;

// Every table's tune, by the launcher's table number: tunes[0] is table 1's.
using TableTunes = std::span<const TuneScore* const>;

struct ResidentOption {
  pc::FarPtr driver = kDriverEntry;
  pc::FarPtr area = kSharedArea;
  int music = 1;          // the table whose tune the driver plays
  std::string area_file;  // the shared area, in and out
  std::string call_log;   // the driver's calls, one a line; empty: not written
};

std::string format_resident_option(const ResidentOption& resident);
// Empty with *error set for an option that names no usable parts (music: a table from 1 to
// `tables`).
std::optional<ResidentOption> parse_resident_option(std::string_view text, int tables,
                                                    std::string* error);

// Adds the parts named by `resident` to a program: placed before its load, handed back after
// its exit (both chained after the program's own hooks). The driver plays tunes[music - 1].
pc::Program with_resident_parts(pc::Program program, const ResidentOption& resident,
                                TableTunes tunes);

// The main of a table program: the runtime's, with --resident option taken out of the host
// options (before "--") and its parts added when it is there, playing one of `tunes`.
int run_table_program(int argc, char** argv, pc::Program program, TableTunes tunes);

}  // namespace launcher
