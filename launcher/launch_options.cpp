#include "launcher/launch_options.h"

#include <charconv>
#include <string_view>

#include "engine/flow_table.h"

namespace launcher {
namespace {

bool small_number(std::string_view text, int min, int max, int& value) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size() && value >= min && value <= max;
}

// "3 or 5"
std::string accepted_balls(uint16_t mask) {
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

}  // namespace

std::string parse_zantor_options(int argc, const char* const* argv, ZantorCommand& out) {
  GameChoice& game = out.game;
  bool players_given = false;
  std::vector<const char*> host{argv[0]};
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    std::string_view value;
    bool has_value = false;
    if (const size_t eq = arg.find('='); arg.starts_with("--") && eq != std::string_view::npos) {
      value = arg.substr(eq + 1);
      arg = arg.substr(0, eq);
      has_value = true;
    }
    const std::string name(arg);
    const auto take = [&]() {
      if (!has_value && i + 1 < argc) {
        value = argv[++i];
        has_value = true;
      }
      return has_value;
    };
    const auto number = [&](int min, int max, int& field) -> std::string {
      if (!take() || !small_number(value, min, max, field))
        return name + " needs a number from " + std::to_string(min) + " to " + std::to_string(max) +
               (has_value ? ", not '" + std::string(value) + "'" : "");
      return {};
    };
    const auto flag = [&](bool& field, bool to) -> std::string {
      if (has_value) return name + " takes no value";
      field = to;
      return {};
    };
    std::string error;
    if (arg == "--table") {
      error = number(1, 7, game.table);
    } else if (arg == "--players") {
      error = number(1, 4, game.players);
      players_given = true;
    } else if (arg == "--balls") {
      error = number(1, 9, game.balls);
    } else if (arg == "--angle") {
      error = number(0, 2, game.angle);
    } else if (arg == "--demo") {
      error = flag(game.demo, true);
    } else if (arg == "--no-fx") {
      error = flag(game.sound_fx, false);
    } else if (arg == "--no-music") {
      error = flag(game.music, false);
    } else if (arg == "--no-timer") {
      error = flag(game.no_timer, true);
    } else if (arg == "--palette-flippers") {
      error = flag(game.palette_flippers, true);
    } else if (arg == "--driver-log") {
      if (!take() || value.empty()) error = "--driver-log needs a file name";
      else if (value.find(',') != std::string_view::npos) error = "--driver-log: the file name may not hold a comma";
      else out.driver_log = value;
    } else if (arg == "--help" || arg == "-h") {
      out.help = true;
    } else if (arg == "--") {
      return "zantor writes the table's DOS command line itself: nothing goes after --";
    } else {
      host.push_back(argv[i]);  // a host option (or its value), checked below
      out.host_args.emplace_back(argv[i]);
    }
    if (!error.empty()) return error;
  }
  if (out.help) return {};
  if (game.demo && players_given) return "--demo and --players exclude each other";
  if (game.demo) game.players = 1;
  const uint16_t balls = engine::flow_table_for(game.table).balls_accepted;
  if (!(balls >> game.balls & 1))
    return "--balls: table" + std::to_string(game.table) + " plays " + accepted_balls(balls) + " balls";
  const std::string error = pc::parse_host_options(int(host.size()), host.data(), out.host);
  // The host's hint about the DOS command line does not apply here.
  return error.substr(0, error.find(" (the DOS command line"));
}

std::string zantor_help() {
  return "usage: zantor [options] [host options]\n"
         "\n"
         "Starts a table program for one game and prints the players' scores when it ends.\n"
         "\n"
         "options:\n"
         "  --table 1-7         the table (default 1)\n"
         "  --players 1-4       players in the game (default 1)\n"
         "  --demo              demo mode: the table plays itself; any key ends it\n"
         "  --balls N           balls per game (default 3; tables 4 and 6 take 1-9, the others 3 or 5)\n"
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
         "The host options (--headless, --frames, --input, --screenshot, --dir, --wav, --scale,\n"
         "--fullscreen) are passed on to the table program; see its --help.\n";
}

}  // namespace launcher
