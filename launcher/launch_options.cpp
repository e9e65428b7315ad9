/*
 * Turns zantor's command line into a ZantorCommand and builds its help text. Each word is looked
 * up in kOptions, and a match is stored into GameChoice through the option's member pointer; any
 * other word is kept twice, once as a raw host argument and once for pc::parse_host_options at the
 * end. Rules that involve more than one option are checked after the loop: --demo excludes
 * --players, and the ball count must be a bit set in the chosen table's balls_accepted mask. The
 * help text summarises the same masks, grouping tables by mask.
 */
#include "launcher/launch_options.h"

#include <bit>
#include <charconv>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/quoted.h"
#include "tables/registry.h"

namespace launcher {
namespace {

// from_chars must use up the whole text, so "3x" and "" fail. A number that parses but is out of
// range still lands in `value`; the caller then returns an error.
bool small_number(std::string_view text, int min, int max, int& value) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size() && value >= min && value <= max;
}

// "3 or 5"
std::string accepted_balls(uint16_t mask) {
  // Bit d of the mask means d balls are accepted, and only bits 0 to 9 are read. For example, 0x28
  // (bits 3 and 5) gives "3 or 5", and bits 3, 4 and 5 give "3, 4 or 5".
  std::vector<int> digits;
  for (int d = 0; d <= 9; ++d)
    if (mask >> d & 1) digits.push_back(d);
  std::string list;
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i) list += i + 1 == digits.size() ? " or " : ", ";
    list += std::to_string(digits[i]);
  }
  return list;
}

// "1-9" for a run of digits, else as accepted_balls says it.
std::string ball_range(uint16_t mask) {
  // (2 << last) - (1 << first) sets every bit from first to last. For example, 0x3FE has first 1
  // and last 9, and 1024 - 2 = 0x3FE, giving "1-9". A run of only two digits, such as 3 and 4,
  // still reads "3 or 4".
  const int first = std::countr_zero(mask), last = 15 - std::countl_zero(mask);
  const bool run = last - first >= 2 && mask == ((2u << last) - (1u << first));
  return run ? std::to_string(first) + "-" + std::to_string(last) : accepted_balls(mask);
}

// "tables 4 and 6 take 1-9, the others 3 or 5": the choice most tables share goes last.
std::string balls_by_table() {
  // The map is ordered by mask and each list by table number, so the text comes out the same on
  // every run.
  std::map<uint16_t, std::vector<int>> tables_of;
  for (int t = 1; t <= tables::kTableCount; ++t)
    tables_of[tables::rows_of(t).flow.launch.balls_accepted].push_back(t);
  if (tables_of.size() == 1) return "every table takes " + ball_range(tables_of.begin()->first);
  // Because of the strict >, a tie goes to the lowest mask. That mask is the one named as "the
  // others".
  auto most = tables_of.begin();
  for (auto it = tables_of.begin(); it != tables_of.end(); ++it)
    if (it->second.size() > most->second.size()) most = it;
  std::string text;
  for (const auto& [mask, list] : tables_of) {
    if (mask == most->first) continue;
    text += list.size() == 1 ? "table " : "tables ";
    for (size_t i = 0; i < list.size(); ++i)
      text += (i ? i + 1 == list.size() ? " and " : ", " : "") + std::to_string(list[i]);
    text += " take" + std::string(list.size() == 1 ? "s " : " ") + ball_range(mask) + ", ";
  }
  return text + "the others " + ball_range(most->first);
}

// One of zantor's own options: a number in a range, a switch, or a file name.
struct Option {
  const char* name;
  enum Kind { kNumber, kSwitch, kFile } kind;
  int min = 0, max = 0;
  int GameChoice::*number = nullptr;
  bool GameChoice::*flag = nullptr;
  bool set_to = true;
};

constexpr Option kOptions[] = {
    {"--table", Option::kNumber, 1, tables::kTableCount, &GameChoice::table},
    {"--players", Option::kNumber, 1, 4, &GameChoice::players},
    {"--balls", Option::kNumber, 1, 9, &GameChoice::balls},
    {"--angle", Option::kNumber, 0, 2, &GameChoice::angle},
    {"--demo", Option::kSwitch, 0, 0, nullptr, &GameChoice::demo, true},
    {"--no-fx", Option::kSwitch, 0, 0, nullptr, &GameChoice::sound_fx, false},
    {"--no-music", Option::kSwitch, 0, 0, nullptr, &GameChoice::music, false},
    {"--no-timer", Option::kSwitch, 0, 0, nullptr, &GameChoice::no_timer, true},
    {"--palette-flippers", Option::kSwitch, 0, 0, nullptr, &GameChoice::palette_flippers, true},
    {"--driver-log", Option::kFile},
};

const Option* find_option(std::string_view name) {
  for (const Option& o : kOptions)
    if (name == o.name) return &o;
  return nullptr;
}

}  // namespace

std::string parse_zantor_options(int argc, const char* const* argv, ZantorCommand& out) {
  GameChoice& game = out.game;
  bool players_given = false;
  std::vector<const char*> host{argv[0]};
  for (int i = 1; i < argc; ++i) {
    const std::string_view word = argv[i];
    // Only words starting with "--" are split at '='. "-h" and bare values keep their whole text
    // as the name.
    const size_t eq = word.starts_with("--") ? word.find('=') : std::string_view::npos;
    const std::string name(word.substr(0, eq));
    std::optional<std::string_view> value;
    if (eq != std::string_view::npos) value = word.substr(eq + 1);

    const Option* option = find_option(name);
    if (name == "--")
      return "zantor writes the table's DOS command line itself: nothing goes after --";
    if (name == "--help" || name == "-h") {
      out.help = true;
      continue;
    }
    if (!option) {
      // `host` starts with argv[0] and keeps the original pointers, so parse_host_options gets an
      // argv-like array. The value word of a host option such as "--dir DIR" comes through here on
      // its own.
      host.push_back(argv[i]);  // a host option (or its value), checked below
      out.host_args.emplace_back(argv[i]);
      continue;
    }
    if (option->kind == Option::kSwitch) {
      if (value) return name + " takes no value";
      game.*option->flag = option->set_to;
      continue;
    }
    // Without '=', the next word is taken as the value whatever it is. For example, "--table
    // --demo" makes "--demo" the number, which then fails.
    if (!value && i + 1 < argc) value = argv[++i];
    if (option->kind == Option::kFile) {
      if (!value || value->empty()) return name + " needs a file name";
      out.driver_log = *value;
      continue;
    }
    if (!value || !small_number(*value, option->min, option->max, game.*option->number))
      return name + " needs a number from " + std::to_string(option->min) + " to " +
             std::to_string(option->max) + (value ? ", not " + pc::quoted_input(*value) : "");
    // This is reached only after the number parsed, so a rejected --players does not count as
    // given.
    players_given |= name == "--players";
  }
  // With --help, the cross-option checks and the host parse are skipped, and their errors are
  // never shown.
  if (out.help) return {};
  if (game.demo && players_given) return "--demo and --players exclude each other";
  if (game.demo) game.players = 1;
  const uint16_t balls = tables::rows_of(game.table).flow.launch.balls_accepted;
  // The test reads bit game.balls of the table's mask. With the mask 0x28, --balls 4 is refused
  // and --balls 5 passes.
  if (!(balls >> game.balls & 1))
    return "--balls: table" + std::to_string(game.table) + " plays " + accepted_balls(balls) +
           " balls";
  // When the host error has no such hint, find returns npos and substr keeps the whole message.
  const std::string error = pc::parse_host_options(int(host.size()), host.data(), out.host);
  // The host's hint about the DOS command line does not apply here.
  return error.substr(0, error.find(" (the DOS command line"));
}

std::string zantor_help() {
  const std::string last = std::to_string(tables::kTableCount);
  return "usage: zantor [options] [host options]\n"
         "\n"
         "Starts a table program for one game and prints the players' scores when it ends.\n"
         "\n"
         "options:\n"
         "  --table 1-" +
         last + std::string(10 - last.size(), ' ') +
         "the table (default 1)\n"
         "  --players 1-4       players in the game (default 1)\n"
         "  --demo              demo mode: the table plays itself; any key ends it\n"
         "  --balls N           balls per game (default 3; " +
         balls_by_table() +
         ")\n"
         "  --angle 0|1|2       table angle: gentler, standard (default), steeper\n"
         "  --no-fx             no sound effects\n"
         "  --no-music          no music\n"
         "  --no-timer          the table runs its physics without hooking the timer\n"
         "  --palette-flippers  flippers shown by palette changes instead of sprites\n"
         "  --driver-log FILE   write the music driver's calls to FILE, one a line\n"
         "\n"
         "config.pin in the DOS directory (written by setup) chooses the sound card: with none\n"
         "(PC speaker) the table runs without the music driver, so without music and scores.\n"
         "\n"
         "host options, passed on to the table program (see its --help):\n"
         "  --dir DIR           the DOS directory, where config.pin is read and the table runs\n"
         "                      (default: zantor's own folder, where setup keeps config.pin)\n"
         "  --headless, --frames, --input, --screenshot, --wav, --scale, --fullscreen\n";
}

}  // namespace launcher
