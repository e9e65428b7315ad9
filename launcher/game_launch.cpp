#include "launcher/game_launch.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "launcher/command_tail_writer.h"
#include "launcher/score_mailbox.h"
#include "launcher/sound_config.h"
#include "launcher/table_process.h"
#include "platform/host_file.h"
#include "resident/resident.h"
#include "resident/sound_sets.h"
#include "tables/registry.h"

namespace launcher {
namespace {

namespace fs = std::filesystem;

// A private directory for the shared area's round trip, removed when the game is over.
class ScratchDirectory {
 public:
  ScratchDirectory() {
    std::error_code ec;
    const fs::path temp = fs::temp_directory_path(ec);  // fails when TMPDIR names no directory
    if (ec) return;
    std::string pattern = (temp / "zantor-XXXXXX").string();
    if (mkdtemp(pattern.data())) path_ = pattern;
  }
  ~ScratchDirectory() {
    std::error_code ec;
    if (!path_.empty()) fs::remove_all(path_, ec);
  }
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

int complain(const std::string& message) {
  std::fflush(stdout);
  std::fprintf(stderr, "zantor: %s\n", message.c_str());
  return 1;
}

void report_scores(const std::optional<Scores>& scores, bool with_driver, int players) {
  if (scores) {
    std::fputs(score_lines(*scores, players).c_str(), stdout);
  } else if (with_driver) {
    std::puts("No scores came back.");
  } else {
    std::puts(
        "No scores came back: config.pin names no sound card, so the table ran without the music "
        "driver.");
  }
}

}  // namespace

int launch_game(const ZantorCommand& command, const fs::path& programs) {
  const GameChoice& game = command.game;
  const std::string name = "table" + std::to_string(game.table);
  const fs::path program = programs / name;
  std::error_code ec;
  if (!fs::is_regular_file(program, ec))
    return complain("no table program " + name + " in " + programs.string());

  // The game's files are where setup keeps them, beside the programs, unless --dir names
  // another folder; the table program runs in the same DOS directory.
  const fs::path dos_dir = command.host.dir.empty() ? programs : fs::path(command.host.dir);
  const bool with_driver = wants_music_driver(read_sound_config(dos_dir));

  std::vector<std::string> args = command.host_args;
  if (command.host.dir.empty()) args.push_back("--dir=" + programs.string());
  ScratchDirectory scratch;
  ResidentOption resident;
  if (with_driver) {
    if (scratch.path().empty())
      return complain("cannot make a scratch directory for the shared area");
    resident.music = game.table;
    resident.area_file = (scratch.path() / "area.bin").string();
    resident.call_log = command.driver_log;
    const auto records = shared_area_records(tables::sounds_of(game.table));
    if (!pc::write_regular_file(resident.area_file, records.data(), records.size()))
      return complain("cannot write the shared area " + resident.area_file);
    args.insert(args.end(), {"--resident", format_resident_option(resident)});
  }
  const std::optional<DriverAddresses> addresses =
      with_driver ? std::optional<DriverAddresses>({resident.driver, resident.area}) : std::nullopt;
  args.insert(args.end(), {"--", tail_argument(command_tail(game, addresses))});

  const ProcessEnd end = run_process(program, args);
  if (!end.started) return end.passed_on ? end.shell_status() : complain(end.describe());

  // A run cut off by --frames and a demo hand back no game anyone played: no score lines.
  if (command.host.frames && !end.signal && end.exit_code == pc::kFrameLimitExit) {
    complain(name + " stopped at frame " + std::to_string(*command.host.frames));
    return end.shell_status();
  }
  // A failing table's own error says what went wrong: no word about scores beside it.
  if (!end.succeeded()) {
    complain(name + " failed with " + end.describe());
    return end.shell_status();
  }
  if (game.demo) {
    std::puts("Demo ended.");
  } else {
    report_scores(
        with_driver
            ? read_score_mailbox(
                  pc::read_regular_file(resident.area_file).value_or(std::vector<uint8_t>{}))
            : std::nullopt,
        with_driver, game.players);
  }
  return end.shell_status();  // 0, or 128 + a signal passed on as the game ended
}

}  // namespace launcher
