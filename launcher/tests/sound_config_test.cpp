// config.pin as zantor reads it: the card decides whether the table gets the music driver.
#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "launcher/sound_config.h"
#include "resident/tests/temp_dir.h"

namespace launcher {
namespace {

// Each test writes config.pin into the per-test temporary directory dir_ provided by TempDirTest.
class SoundConfig : public TempDirTest {
 protected:
  void write(const std::string& name, const std::vector<uint8_t>& bytes) {
    // The bytes are written in binary mode so that zero bytes are kept. The temporary stream
    // closes at the end of the statement, before the file is read.
    std::ofstream(dir_ / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  }
};

TEST_F(SoundConfig, MissingFileMeansTheDriver) {
  const auto config = read_sound_config(dir_);
  EXPECT_FALSE(config.has_value());
  // A missing file still asks for the music driver, while a file whose card reads as none turns it
  // off.
  EXPECT_TRUE(wants_music_driver(config));
}

TEST_F(SoundConfig, TheCardDecides) {
  const struct {
    std::vector<uint8_t> bytes;
    bool driver;
    const char* what;
  } cases[] = {
      {{0, 0, 3, 4, 2, 1, 1, 0, 1, 1}, false, "card 0: none, the PC speaker"},
      {{0, 1, 3, 4, 2, 1, 1, 0, 1, 1}, true, "card 1"},
      {{0, 2, 3, 4, 2, 1, 1, 0, 1, 1}, true, "card 2"},
      {{0, 3, 3, 4, 2, 1, 1, 0, 1, 1}, true, "card 3"},
      {{7, 2, 99, 99, 99, 99}, true, "short, other bytes out of range"},
      {{0, 9, 3, 4, 2, 1, 1, 0, 1, 1}, false, "card out of range: the setup default, none"},
      {{0}, false, "too short to hold the card: the setup default"},
      {{}, false, "empty"},
  };
  for (const auto& c : cases) {
    write("config.pin", c.bytes);
    EXPECT_EQ(wants_music_driver(read_sound_config(dir_)), c.driver) << c.what;
  }
}

TEST_F(SoundConfig, NameMatchedAsDosMatchesIt) {
  // The upper-case name is still found, matching DOS's case-insensitive names. Its card byte of 0
  // means no driver.
  write("CONFIG.PIN", {0, 0});
  const auto config = read_sound_config(dir_);
  ASSERT_TRUE(config.has_value());
  EXPECT_FALSE(wants_music_driver(config));
}

}  // namespace
}  // namespace launcher
