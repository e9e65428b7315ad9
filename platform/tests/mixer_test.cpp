/*
 * Tests the Mixer, which turns speaker tone changes stamped in PIT ticks, plus any added
 * AudioSource, into interleaved 16-bit stereo at kSampleRate. Each render call appends samples up
 * to a given virtual time. The tests check when tone changes take effect, the mixing and removal
 * of sources, skipping time without output, and how often the output vector grows during a long
 * capture.
 */
#include "platform/mixer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace pc {
namespace {

// Counts sign flips in the left channel only, stepping by two over the interleaved frames; a
// square wave flips twice per period.
int sign_changes(const std::vector<int16_t>& stereo) {
  int changes = 0;
  for (size_t i = 2; i < stereo.size(); i += 2)
    if ((stereo[i] > 0) != (stereo[i - 2] > 0)) ++changes;
  return changes;
}

TEST(Mixer, SpeakerToneAlongVirtualTime) {
  Mixer mixer;
  mixer.speaker_tone(kPitHz / 2, 1000.0);  // silent for half a second, then 1 kHz
  mixer.speaker_tone(kPitHz, 0.0);
  std::vector<int16_t> out;
  mixer.render_until(kPitHz / 2, out);
  EXPECT_EQ(out.size(), size_t(kSampleRate / 2) * 2);
  EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](int16_t s) { return s == 0; }));
  out.clear();
  mixer.render_until(kPitHz, out);
  EXPECT_NEAR(sign_changes(out), 1000, 4);  // two per period, half a second
  EXPECT_EQ(out[0], out[1]) << "the speaker is the same on both sides";
  out.clear();
  mixer.render_until(kPitHz * 3 / 2, out);
  EXPECT_LT(std::abs(out.back()), 2);  // off again, with the edges rounded away
}

// Adds a fixed level to every frame: 0.5 on the left and -0.25 on the right, which the tests below
// expect as 16384 and -8192.
struct Constant : AudioSource {
  void render(Ticks, float* stereo, int frames) override {
    for (int i = 0; i < frames; ++i) {
      stereo[i * 2] += 0.5f;
      stereo[i * 2 + 1] += -0.25f;
    }
  }
};

TEST(Mixer, SourcesAreMixedAndSkippingProducesNothing) {
  Mixer mixer;
  Constant c;
  mixer.add_source(c);
  std::vector<int16_t> out;
  // Skipping moves time on without output, so the next render covers only the 1000 ticks after
  // kPitHz, which gives fewer than 80 samples.
  mixer.skip_until(kPitHz);
  mixer.render_until(kPitHz + 1000, out);
  ASSERT_FALSE(out.empty());
  EXPECT_LT(out.size(), 80u);
  EXPECT_EQ(out[0], 16384);
  EXPECT_EQ(out[1], -8192);
  mixer.remove_source(c);
  out.clear();
  mixer.render_until(kPitHz + 2000, out);
  // Once the source is removed nothing adds to the buffer, so the output is silence.
  EXPECT_EQ(out[0], 0);
}

TEST(Mixer, ALongCaptureIntoOneBufferGrowsItAFewTimesOnly) {
  Mixer mixer;
  mixer.speaker_tone(0, 440.0);
  std::vector<int16_t> out;
  int growths = 0;
  for (Ticks frame = 1; frame <= 120 * 60; ++frame) {  // two minutes, frame by frame
    const size_t capacity = out.capacity();
    mixer.render_until(frame * kPitHz / 60, out);
    // Counts the renders that changed the vector's capacity; the bound allows fewer than 30 over
    // 7,200 appends.
    growths += out.capacity() != capacity;
  }
  EXPECT_EQ(out.size(), size_t(120 * kSampleRate) * 2);
  EXPECT_LT(growths, 30) << "of 7,200 appends";
}

}  // namespace
}  // namespace pc
