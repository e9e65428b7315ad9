// Input repeated in messages: short, and nothing a terminal would act on.
#include "platform/quoted.h"

#include <gtest/gtest.h>

#include <string>

namespace pc {
namespace {

// Input is shown in single quotes, cut to 40 bytes with "..." when longer. A byte outside
// printable ASCII becomes \xHH, and a backslash is doubled. Counting is by bytes, so the 39 a's
// plus two escapes keep the first escape and then cut.
TEST(Quoted, ShowsAShortPrefixWithUnprintableBytesWrittenOut) {
  const struct {
    std::string input, shown;
  } cases[] = {
      {"", "''"},
      {"--tabel", "'--tabel'"},
      {std::string(40, 'a'), "'" + std::string(40, 'a') + "'"},
      {std::string(131000, 'a'), "'" + std::string(40, 'a') + "...'"},
      {"\x1b[2Jx", "'\\x1B[2Jx'"},
      {std::string("a\0b", 3), "'a\\x00b'"},
      {"tab\there\r\n\x7f", "'tab\\x09here\\x0D\\x0A\\x7F'"},
      {"\xEF\xBB\xBF"
       "5",
       "'\\xEF\\xBB\\xBF5'"},
      {"caf\xC3\xA9", "'caf\\xC3\\xA9'"},
      {"a\\x41", "'a\\\\x41'"},
      {std::string(39, 'a') + "\x1b\x1b", "'" + std::string(39, 'a') + "\\x1B...'"},
  };
  // Printing the expected text names the failing case.
  for (const auto& c : cases) EXPECT_EQ(quoted_input(c.input), c.shown) << c.shown;
}

}  // namespace
}  // namespace pc
