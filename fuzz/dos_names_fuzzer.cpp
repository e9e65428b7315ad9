// DOS names resolved against a host folder that holds a file, a subfolder, a link leading out
// and a FIFO: open, create, delete and rename by any name, checked to leave everything outside
// the folder as it was.
//   input: one byte choosing the call ("0" open to read, "1" to write, "2" create, "3" rename),
//   then a name, and for a rename a second one after a line break
#include <sys/stat.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "platform/dos_files.h"

namespace {

namespace fs = std::filesystem;

const char kOutside[] = "outside";

// The folder around the DOS directory: only "dos" and the file outside, which keeps its text.
// It lies beside the harness and is made afresh at each start (libFuzzer ends without exit
// handlers, so it could not be removed at the end).
struct Place {
  fs::path base = fs::read_symlink("/proc/self/exe").parent_path() / "dos_names_place";
  fs::path dos = base / "dos";

  Place() {
    fs::remove_all(base);
    fs::create_directories(dos / "GAME");
    std::ofstream(base / "outside.txt") << kOutside;
    std::ofstream(dos / "CONFIG.PIN") << "config";
    std::ofstream(dos / "GAME" / "SCORES.DAT") << "scores";
    fs::create_symlink("../outside.txt", dos / "LINK.TXT");
    fs::create_directory_symlink("..", dos / "UP");
    ::mkfifo((dos / "FIFO").c_str(), 0666);
  }
  static Place& place() {
    static Place p;
    return p;
  }
  bool untouched() const {
    std::error_code ec;
    int entries = 0;
    for (const fs::directory_entry& e : fs::directory_iterator(base, ec)) {
      (void)e;
      ++entries;
    }
    return entries == 2 && fs::file_size(base / "outside.txt", ec) == sizeof kOutside - 1;
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const Place& place = Place::place();
  pc::DosFiles files([](std::string_view) {});
  files.set_directory(place.dos);
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  const size_t newline = text.find('\n');
  const std::string_view name = text.substr(0, newline);
  const std::string_view other =
      newline == std::string_view::npos ? std::string_view{} : text.substr(newline + 1);
  switch (data[0] % 4) {
    case 0:
    case 1:
      if (const auto opened = files.open(name, data[0] % 4 == 0 ? 0 : 2); opened.ok)
        files.close(uint16_t(opened.value));
      break;
    case 2:
      // Only a new name, so that the folder's files stay as they are.
      if (const auto found = files.open(name, 0);
          !found.ok && found.value == pc::dos_error::kFileNotFound) {
        if (const auto created = files.create(name, 0); created.ok) {
          files.close(uint16_t(created.value));
          files.remove(name);
        }
      }
      break;
    case 3:
      if (files.rename(name, other).ok) files.rename(other, name);
      break;
  }
  if (!place.untouched()) __builtin_trap();
  return 0;
}
