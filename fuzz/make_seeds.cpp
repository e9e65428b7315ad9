// Writes the seed corpora of the binary formats from the project's own data: the tails zantor
// writes, config.pin records of each card, each table's shared area with a score mailbox, and
// the built intro.pin.
//   make_seeds <intro.pin> <out dir>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "launcher/command_tail_writer.h"
#include "platform/host_file.h"
#include "resident/resident.h"
#include "resident/sound_sets.h"
#include "setup/config.h"
#include "tables/registry.h"

namespace fs = std::filesystem;

namespace {

// Creates the folder first. A failed write throws, and main reports that as exit code 1.
void put(const fs::path& dir, const std::string& name, const void* data, size_t size) {
  fs::create_directories(dir);
  if (!pc::write_regular_file((dir / name).string(), data, size))
    throw std::runtime_error("cannot write " + name);
}

}  // namespace

// The function-try-block turns any std::exception from the steps below into a message on stderr
// and exit code 1. A wrong argument count gives 2.
int main(int argc, char** argv) try {
  if (argc != 3) {
    std::fputs("usage: make_seeds <intro.pin> <out dir>\n", stderr);
    return 2;
  }
  const fs::path out = argv[2];

  launcher::GameChoice game;
  const launcher::DriverAddresses driver{launcher::kDriverEntry, launcher::kSharedArea};
  // Each tail starts with a space, as it sits after the program name in the PSP. The last two are
  // fixed strings, named demo and alternate.
  const std::vector<std::pair<std::string, std::string>> tails = {
      {"one_player", " " + launcher::command_tail(game, driver)},
      {"no_driver", " " + launcher::command_tail(game, std::nullopt)},
      {"demo", " D"},
      {"alternate", " 1TG"},
  };
  for (const auto& [name, tail] : tails) put(out / "command_tail", name, tail.data(), tail.size());

  // One seed for each card type, from 0 to kCardCount - 1, with the other fields as SetupConfig
  // sets them.
  for (uint8_t card = 0; card < setup::kCardCount; ++card) {
    setup::SetupConfig config;
    config.card_type = card;
    const auto bytes = config.bytes();
    put(out / "config_pin", "card" + std::to_string(card), bytes.data(), bytes.size());
  }

  // Tables are numbered from 1. The first three bytes become 'S', 'C' and the table number,
  // written over the start of the sound records.
  for (int table = 1; table <= tables::kTableCount; ++table) {
    auto area = launcher::shared_area_records(tables::sounds_of(table));
    area[0] = 'S';
    area[1] = 'C';
    area[2] = uint8_t(table);
    put(out / "shared_area", "table" + std::to_string(table), area.data(), area.size());
  }

  // The built intro.pin is copied as it is; an unreadable path throws.
  const auto intro = pc::read_regular_file(argv[1]);
  if (!intro) throw std::runtime_error(std::string(argv[1]) + ": cannot be read");
  put(out / "intro_pin", "intro.pin", intro->data(), intro->size());
  return 0;
} catch (const std::exception& e) {
  std::fprintf(stderr, "make_seeds: %s\n", e.what());
  return 1;
}
