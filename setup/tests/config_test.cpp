/*
 * Tests config_from_bytes, which builds the settings record from the bytes read out of config.pin.
 * Bytes the input does not reach keep the built-in defaults, menu bytes above their highest choice
 * fall back to their default, and every other byte is copied as read, even 0xEE or 0xFF.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "setup/config.h"

namespace {

using Bytes = std::array<uint8_t, setup::kConfigSize>;

// A null pointer with length zero stands for a missing config.pin, so every byte of the record is
// its default.
TEST(SetupConfig, MissingFileKeepsBuiltInDefaults) {
  EXPECT_EQ(setup::config_from_bytes(nullptr, 0).bytes(), (Bytes{0, 0, 3, 4, 2, 1, 1, 0, 1, 1}));
}

// The highest accepted values of menu bytes 1, 2, 3 and 5 are 3, 5, 6 and 3. One more, such as 4
// in byte 1, gives that byte's default, 0. Bytes 0, 4 and 6 to 9 are never checked.
TEST(SetupConfig, BytesAsReadWithMenuBytesInRange) {
  struct Case {
    const char* what;
    std::vector<uint8_t> file;
    Bytes record;
  };
  const Case cases[] = {
      {"short file: the missing bytes stay at their defaults",
       {9, 2, 5},
       {9, 2, 5, 4, 2, 1, 1, 0, 1, 1}},
      {"every menu byte at its highest, kept bytes as read",
       {7, 3, 5, 6, 0xEE, 3, 200, 201, 202, 203},
       {7, 3, 5, 6, 0xEE, 3, 200, 201, 202, 203}},
      {"menu bytes out of range become defaults, kept bytes stay",
       {0x55, 4, 6, 7, 0xEE, 4, 1, 2, 3, 4},
       {0x55, 0, 3, 4, 0xEE, 1, 1, 2, 3, 4}},
      {"out of range by far",
       {0, 0xFF, 0x80, 0xFF, 0, 0xFF, 0, 0, 0, 0},
       {0, 0, 3, 4, 0, 1, 0, 0, 0, 0}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(setup::config_from_bytes(c.file.data(), c.file.size()).bytes(), c.record) << c.what;
}

}  // namespace
