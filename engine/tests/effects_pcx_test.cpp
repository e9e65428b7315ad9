/*
 * Checks the PCX writer's header, its run-length encoder and the buffered output beneath it.
 * encode feeds each stream through its own RunLengthEncoder into one BufferedOutput, whose sink
 * appends every flushed piece and records its size. This lets the tests see both the bytes and
 * where the buffer was flushed. Runs never join across streams, and a sink that fails gets no
 * further writes.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/pcx_writer.h"

namespace engine {
namespace {

using Bytes = std::vector<uint8_t>;

// Encodes the given streams one after the other through a buffer of the given size.
struct Encoded {
  Bytes bytes;
  std::vector<std::size_t> pieces;
};

// The default buffer is large enough that the small cases flush once, at the final flush.
Encoded encode(const std::vector<Bytes>& streams, std::size_t buffer_size = 64000) {
  Encoded result;
  std::vector<uint8_t> buffer(buffer_size);
  BufferedOutput out(buffer, [&](std::span<const uint8_t> piece) {
    // No piece handed to the sink may be larger than the buffer.
    EXPECT_LE(piece.size(), buffer_size);
    result.bytes.insert(result.bytes.end(), piece.begin(), piece.end());
    result.pieces.push_back(piece.size());
    return true;
  });
  for (const Bytes& stream : streams) {
    RunLengthEncoder runs(out);
    for (uint8_t p : stream) runs.add(p);
    // end() writes out the pending run, so each stream's last run stays separate from the next
    // stream.
    runs.end();
  }
  EXPECT_TRUE(out.flush());
  return result;
}

TEST(EffectsPcx, HeaderDescribes320x200With256Colours) {
  const auto h = pcx_header();
  // These are the PCX header fields: marker 0x0A, version 5, RLE encoding, 8 bits per pixel,
  // bounds 319 by 199, one plane, and 320 bytes per line.
  EXPECT_EQ(h[0], 0x0A);
  EXPECT_EQ(h[1], 5);
  EXPECT_EQ(h[2], 1);
  EXPECT_EQ(h[3], 8);
  EXPECT_EQ(h[8] | h[9] << 8, 319);
  EXPECT_EQ(h[10] | h[11] << 8, 199);
  EXPECT_EQ(h[65], 1);
  EXPECT_EQ(h[66] | h[67] << 8, 320);
}

TEST(EffectsPcx, RunLengthCases) {
  struct Case {
    const char* name;
    std::vector<Bytes> streams;
    Bytes expected;
  };
  // A byte of 0xC0 or above is read as a count, so such pixels go out as 0xC1 and the value. A
  // count holds at most 63, so a run of 64 becomes 0xFF, 9 and then a lone 9.
  const Case cases[] = {
      {"single low pixel is itself", {{0x12}}, {0x12}},
      {"single high pixel is escaped", {{0x10, 0xC5, 0x11}}, {0x10, 0xC1, 0xC5, 0x11}},
      {"pixel 0xC0 is escaped", {{0xC0}}, {0xC1, 0xC0}},
      {"run of two", {{7, 7}}, {0xC2, 7}},
      {"run of 64 splits at 63", {Bytes(64, 9)}, {0xFF, 9, 9}},
      {"view and panel never share a run", {{5, 5}, {5, 5}}, {0xC2, 5, 0xC2, 5}},
  };
  for (const Case& c : cases) EXPECT_EQ(encode(c.streams).bytes, c.expected) << c.name;
}

// 320 × 181 = 57920 pixels = 919 × 63 + 23, which gives 920 count-and-value pairs.
TEST(EffectsPcx, OneColourViewIs919FullRunsAndOneOf23) {
  const Bytes view(320 * 181, 0x21);
  const Bytes bytes = encode({view}).bytes;
  ASSERT_EQ(bytes.size(), 2u * 920);
  for (std::size_t i = 0; i < 919; ++i) ASSERT_EQ(bytes[2 * i], 0xC0 + 63) << i;
  EXPECT_EQ(bytes[2 * 919], 0xC0 + 23);
  EXPECT_EQ(bytes[2 * 919 + 1], 0x21);
}

TEST(EffectsPcx, RunsContinueAcrossRowEnds) {
  Bytes view(640);
  for (int i = 0; i < 640; ++i) view[i] = uint8_t(i % 64);  // distinct, below 0xC0
  view[319] = view[320] = 0x30;                             // end of row 0, start of row 1
  const Bytes bytes = encode({view}).bytes;
  // The run at pixels 319 and 320 takes two bytes, so each later pixel's byte sits at its own
  // index; byte 321 is pixel 321.
  ASSERT_EQ(bytes.size(), 640u);  // 638 single pixels and one run of two
  EXPECT_EQ(bytes[319], 0xC2);
  EXPECT_EQ(bytes[320], 0x30);
  EXPECT_EQ(bytes[321], 321 % 64);
}

// The worst view (single pixels of 0xC0 and above) needs 115,840 bytes: it goes out in pieces,
// none larger than the buffer, and arrives whole.
TEST(EffectsPcx, StreamLargerThanTheBufferIsWrittenInPieces) {
  // Each of the 57920 pixels needs two bytes, 115840 in all, which go out as one full 64000-byte
  // piece and the remaining 51840.
  Bytes view(320 * 181);
  for (std::size_t i = 0; i < view.size(); ++i) view[i] = uint8_t(0xC0 + i % 2);
  const Encoded e = encode({view});
  EXPECT_EQ(e.bytes.size(), 115840u);
  EXPECT_EQ(e.pieces, (std::vector<std::size_t>{64000, 51840}));
  EXPECT_EQ(e.bytes[0], 0xC1);
  EXPECT_EQ(e.bytes[1], 0xC0);
  EXPECT_EQ(e.bytes[115839], 0xC1);
}

TEST(EffectsPcx, FailedSinkReceivesNothingMore) {
  std::vector<uint8_t> buffer(4);
  int calls = 0;
  BufferedOutput out(buffer, [&](std::span<const uint8_t>) {
    ++calls;
    return false;
  });
  // The fourth put fills the 4-byte buffer, and its flush fails. The later puts and the final
  // flush do not call the sink again.
  for (int i = 0; i < 20; ++i) out.put(uint8_t(i));
  EXPECT_FALSE(out.flush());
  EXPECT_FALSE(out.ok());
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace engine
