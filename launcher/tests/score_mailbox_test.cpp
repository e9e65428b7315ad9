// The ScoreMailbox read back from the shared area and the lines zantor prints.
#include <gtest/gtest.h>

#include <vector>

#include "launcher/score_mailbox.h"

namespace launcher {
namespace {

// Builds a 64-byte area filled with 0xAA and marked 'S','C' at offset 0. The four scores follow,
// little-endian, 4 bytes each from offset 2, so player 2's score fills bytes 6 to 9.
std::vector<uint8_t> mailbox(const Scores& s) {
  std::vector<uint8_t> area(64, 0xAA);
  area[0] = 'S';
  area[1] = 'C';
  for (size_t p = 0; p < 4; ++p)
    for (size_t i = 0; i < 4; ++i) area[2 + 4 * p + i] = uint8_t(s[p] >> (8 * i));
  return area;
}

TEST(ScoreMailbox, OneToFourPlayers) {
  // 0 and the largest uint32, 4294967295, test both ends of the range and full comma grouping.
  const Scores scores{1234560, 0, 4294967295u, 999};
  const auto read = read_score_mailbox(mailbox(scores));
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(*read, scores);
  EXPECT_EQ(score_lines(*read, 1), "PLAYER 1  1,234,560\n");
  EXPECT_EQ(score_lines(*read, 4),
            "PLAYER 1  1,234,560\nPLAYER 2  0\nPLAYER 3  4,294,967,295\nPLAYER 4  999\n");
}

TEST(ScoreMailbox, NoneWithoutSc) {
  std::vector<uint8_t> area = mailbox({5, 6, 7, 8});
  // 17 bytes cut the fourth score short, since it needs bytes 14 to 17. A lower-case 'c' or an
  // empty area also gives no result.
  EXPECT_FALSE(
      read_score_mailbox(std::vector<uint8_t>(area.begin(), area.begin() + 17)).has_value());
  area[1] = 'c';
  EXPECT_FALSE(read_score_mailbox(area).has_value());
  EXPECT_FALSE(read_score_mailbox({}).has_value());
}

TEST(ScoreMailbox, Grouping) {
  EXPECT_EQ(grouped(0), "0");
  EXPECT_EQ(grouped(999), "999");
  EXPECT_EQ(grouped(1000), "1,000");
  EXPECT_EQ(grouped(100000), "100,000");
}

}  // namespace
}  // namespace launcher
