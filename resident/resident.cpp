/*
 * Lets a table program run with the launcher's resident parts. run_table_program takes a
 * --resident option off the command line, parse_resident_option reads its comma-separated
 * key=value fields, and with_resident_parts chains two hooks onto the program that share one
 * Parts. Before the load, place allocates the resident block from DOS memory, checks that the
 * named driver and area lie inside it, copies the shared-area file in and installs the music
 * driver; after the exit, hand_back writes the area back to that file and, when asked, the
 * driver's call log. format_resident_option writes the same field syntax, with names escaped as
 * next_field expects.
 */
#include "resident/resident.h"

#include <charconv>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/host_file.h"
#include "platform/host_options.h"
#include "platform/machine.h"
#include "platform/quoted.h"
#include "resident/music_driver.h"

namespace launcher {
namespace {

std::string far_text(pc::FarPtr p) {
  char text[16];
  std::snprintf(text, sizeof text, "%04x:%04x", p.seg, p.off);
  return text;
}

std::optional<uint16_t> hex_word(std::string_view text) {
  uint16_t v = 0;
  // from_chars fails on values above FFFFh; the checks also refuse empty text, more than four
  // digits and any trailing characters, so 0x10 is rejected.
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v, 16);
  if (text.empty() || text.size() > 4 || ec != std::errc() || end != text.data() + text.size())
    return std::nullopt;
  return v;
}

std::optional<pc::FarPtr> parse_far(std::string_view text) {
  // Only the first colon splits, so a second one makes the offset unreadable.
  const size_t colon = text.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  const auto seg = hex_word(text.substr(0, colon));
  const auto off = hex_word(text.substr(colon + 1));
  if (!seg || !off) return std::nullopt;
  return pc::FarPtr{*seg, *off};
}

// A file name as a field's value: its commas and backslashes escaped by a backslash, so that
// any name (a TMPDIR with a comma) goes through.
std::string escaped(std::string_view name) {
  std::string text;
  for (const char c : name) {
    // For example a,b\c becomes a\,b\\c.
    if (c == ',' || c == '\\') text += '\\';
    text += c;
  }
  return text;
}

// The next field of `text`, up to its first unescaped comma, with its escapes undone; `text`
// is left after that comma.
std::string next_field(std::string_view& text) {
  std::string field;
  size_t i = 0;
  for (; i < text.size() && text[i] != ','; ++i) {
    // A backslash takes the next character literally; a backslash at the very end stays as it is.
    if (text[i] == '\\' && i + 1 < text.size()) ++i;
    field += text[i];
  }
  // With no comma left the rest is consumed, and the parse loop ends.
  text = i < text.size() ? text.substr(i + 1) : std::string_view{};
  return field;
}

// What the two hooks share.
struct Parts {
  ResidentOption resident;
  TableTunes tunes;
  std::shared_ptr<MusicDriver> driver;
};

void place(Parts& parts, pc::Machine& m) {
  const ResidentOption& resident = parts.resident;
  const pc::MemoryArena::Result block = m.dos().memory().allocate(kResidentParagraphs);
  if (!block.ok) throw std::runtime_error("no memory for the launcher's resident parts");
  // The block's segment times 16 is its linear start.
  const uint32_t first = uint32_t(block.value) << 4;
  const uint32_t end = first + (uint32_t(kResidentParagraphs) << 4);
  const auto inside = [&](pc::FarPtr p, uint32_t size) {
    // Both ends of the range must fall in the block, not just its start.
    return p.linear() >= first && p.linear() + size <= end;
  };
  if (!inside(resident.driver, 1) || !inside(resident.area, kAreaSize))
    throw std::runtime_error("the launcher's resident block is at " + far_text({block.value, 0}) +
                             ", not where its parts were named (driver " +
                             far_text(resident.driver) + ", area " + far_text(resident.area) + ")");

  // Anything longer is refused unread.
  const std::vector<uint8_t> area =
      pc::read_regular_file(resident.area_file, size_t(kAreaSize)).value_or(std::vector<uint8_t>{});
  if (area.size() != size_t(kAreaSize))
    throw std::runtime_error("the launcher's shared area " + resident.area_file +
                             " is missing or not " + std::to_string(kAreaSize) + " bytes long");
  m.write_linear(resident.area.linear(), area.data(), kAreaSize);
  // music counts tables from 1, so table n uses tunes[n - 1].
  if (resident.music < 1 || size_t(resident.music) > parts.tunes.size())
    throw std::out_of_range("no tune for table " + std::to_string(resident.music));
  // Calls are kept only when a log file was named.
  parts.driver = install_music_driver(m, resident.driver, *parts.tunes[size_t(resident.music - 1)],
                                      !resident.call_log.empty());
}

void hand_back(const Parts& parts, pc::Machine& m) {
  std::vector<uint8_t> area(static_cast<size_t>(kAreaSize));
  // The area is read back from the same address, with whatever the program changed in it.
  m.read_linear(parts.resident.area.linear(), area.data(), kAreaSize);
  if (!pc::write_regular_file(parts.resident.area_file, area.data(), area.size()))
    throw std::runtime_error("cannot write the launcher's shared area " + parts.resident.area_file);
  // No log is written unless one was named and place got as far as installing the driver.
  if (parts.resident.call_log.empty() || !parts.driver) return;
  std::string log;
  for (const DriverCall& call : parts.driver->calls()) log += describe(call) + '\n';
  if (!pc::write_regular_file(parts.resident.call_log, log.data(), log.size()))
    throw std::runtime_error("cannot write the driver's call log " + parts.resident.call_log);
}

}  // namespace

std::string format_resident_option(const ResidentOption& s) {
  std::string text = "driver=" + far_text(s.driver) + ",area=" + far_text(s.area) +
                     ",music=" + std::to_string(s.music) + ",file=" + escaped(s.area_file);
  if (!s.call_log.empty()) text += ",log=" + escaped(s.call_log);
  return text;
}

std::optional<ResidentOption> parse_resident_option(std::string_view text, int tables,
                                                    std::string* error) {
  ResidentOption resident;
  bool driver = false, area = false;
  const auto fail = [&](const std::string& why) {
    *error = why;
    return std::nullopt;
  };
  while (!text.empty()) {
    const std::string field_text = next_field(text);
    const std::string_view field = field_text;
    const size_t eq = field.find('=');
    const std::string_view key = field.substr(0, eq);
    // A field with no = gets an empty value, which each key then refuses.
    const std::string_view value =
        eq == std::string_view::npos ? std::string_view{} : field.substr(eq + 1);
    if (key == "driver" || key == "area") {
      const auto p = parse_far(value);
      if (!p)
        return fail(std::string(key) + " needs a far address SSSS:OOOO, not " +
                    pc::quoted_input(value));
      (key == "driver" ? resident.driver : resident.area) = *p;
      (key == "driver" ? driver : area) = true;
    } else if (key == "music") {
      // Only a single digit is read, so "12" or "x" gives 0 and is refused.
      const int table = value.size() == 1 ? value[0] - '0' : 0;
      if (table < 1 || table > tables)
        return fail("music needs a table 1-" + std::to_string(tables));
      resident.music = table;
    } else if (key == "file" || key == "log") {
      if (value.empty()) return fail(std::string(key) + " needs a file name");
      (key == "file" ? resident.area_file : resident.call_log) = value;
    } else {
      return fail("unknown field " + pc::quoted_input(field));
    }
  }
  if (!driver || !area || resident.area_file.empty()) return fail("needs driver=, area= and file=");
  return resident;
}

pc::Program with_resident_parts(pc::Program program, const ResidentOption& resident,
                                TableTunes tunes) {
  // One shared Parts lets the driver made by place reach hand_back.
  auto parts = std::make_shared<Parts>(Parts{resident, tunes, nullptr});
  program.before_load = [parts, own = program.before_load](pc::Machine& m) {
    // The program's own hook runs first, then the resident parts are placed; on exit its own hook
    // likewise runs before hand_back.
    if (own) own(m);
    place(*parts, m);
  };
  program.after_exit = [parts, own = program.after_exit](pc::Machine& m, int code) {
    if (own) own(m, code);
    hand_back(*parts, m);
  };
  return program;
}

int run_table_program(int argc, char** argv, pc::Program program, TableTunes tunes) {
  std::vector<char*> args(argv, argv + argc);
  std::optional<std::string> option_text;
  // The search stops at --, and only the first --resident is taken out of the arguments.
  for (size_t i = 1; i < args.size() && std::string_view(args[i]) != "--"; ++i) {
    const std::string_view arg = args[i];
    // A bare --resident with no argument after it is not taken and stays in args.
    if (arg == "--resident" && i + 1 < args.size()) {
      option_text = args[i + 1];
      args.erase(args.begin() + long(i), args.begin() + long(i) + 2);
      break;
    }
    if (arg.starts_with("--resident=")) {
      // 11 is the length of --resident=.
      option_text = std::string(arg.substr(11));
      args.erase(args.begin() + long(i));
      break;
    }
  }
  if (option_text) {
    std::string error;
    const auto resident = parse_resident_option(*option_text, int(tunes.size()), &error);
    if (!resident) {
      std::fprintf(stderr, "%s: --resident: %s\n", program.name.c_str(), error.c_str());
      return pc::kUsageExit;
    }
    program = with_resident_parts(std::move(program), *resident, tunes);
  }
  // run_program gets a null-terminated argv whose count leaves the null out.
  args.push_back(nullptr);
  return pc::run_program(int(args.size()) - 1, args.data(), program);
}

}  // namespace launcher
