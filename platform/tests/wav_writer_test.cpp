/*
 * Tests the WAV writer on real files in the temporary directory. While sound is appended it
 * reaches a hidden temporary beside the target, and finish moves it into place with the RIFF and
 * data sizes. A data limit given to the constructor cuts the rest and reports it, and a path that
 * cannot be created fails in open. The fixture names each file by process id and test name and
 * removes it afterwards.
 */
#include "platform/wav_writer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/mixer.h"

namespace pc {
namespace {

namespace fs = std::filesystem;

class Wav : public testing::Test {
 protected:
  void SetUp() override {
    // The process id and test name keep concurrent runs and separate tests on separate files.
    path_ =
        fs::temp_directory_path() / ("wav_" + std::to_string(::getpid()) + "_" +
                                     testing::UnitTest::GetInstance()->current_test_info()->name());
  }
  void TearDown() override { fs::remove(path_); }
  std::string bytes() const {
    std::ifstream in(path_, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  static uint32_t word32(const std::string& b, size_t at) {
    return uint32_t(uint8_t(b[at])) | uint32_t(uint8_t(b[at + 1])) << 8 |
           uint32_t(uint8_t(b[at + 2])) << 16 | uint32_t(uint8_t(b[at + 3])) << 24;
  }
  fs::path path_;
};

TEST_F(Wav, SoundReachesTheFileWhileItIsMadeAndTheSizesAtTheEnd) {
  WavWriter wav;
  std::string error;
  ASSERT_TRUE(wav.open(path_.string(), &error)) << error;
  const std::vector<int16_t> frame(kSampleRate / 60 * 2, -2);  // one video frame's sound
  for (int i = 0; i < 600; ++i) wav.append(frame);
  // Until the end the sound goes to the temporary beside the file, which takes its place then.
  EXPECT_FALSE(fs::exists(path_));
  uintmax_t before_finish = 0;
  for (const fs::directory_entry& e : fs::directory_iterator(path_.parent_path()))
    if (e.path().filename().string().starts_with("." + path_.filename().string() + "."))
      before_finish = e.file_size();
  // With 600 frames of 16-bit samples written, at most 64 KiB of them may still be waiting outside
  // the temporary.
  EXPECT_GT(before_finish, 600 * frame.size() * 2 - 65536) << "kept in memory instead of written";
  ASSERT_TRUE(wav.finish(&error)) << error;

  const std::string b = bytes();
  const uint32_t data_bytes = uint32_t(600 * frame.size() * 2);
  // A 44-byte header comes before the samples.
  ASSERT_EQ(b.size(), 44 + data_bytes);
  EXPECT_EQ(b.substr(0, 4), "RIFF");
  // The RIFF size counts all but the file's first 8 bytes: 36 header bytes plus the data.
  EXPECT_EQ(word32(b, 4), 36 + data_bytes);
  EXPECT_EQ(b.substr(36, 4), "data");
  EXPECT_EQ(word32(b, 40), data_bytes);
  // Sample -2 is FE FF in little-endian 16-bit form.
  EXPECT_EQ(b.substr(44, 4), "\xFE\xFF\xFE\xFF");
}

TEST_F(Wav, SoundBeyondWhatAWavFileHoldsIsLeftOutAndReported) {
  // The data limit is 400 bytes, while the two appends bring 600 bytes.
  WavWriter wav(400);
  std::string error;
  ASSERT_TRUE(wav.open(path_.string(), &error));
  wav.append(std::vector<int16_t>(150, 1));
  wav.append(std::vector<int16_t>(150, 1));
  EXPECT_FALSE(wav.finish(&error));
  EXPECT_NE(error.find("the rest was left out"), std::string::npos) << error;
  const std::string b = bytes();
  EXPECT_EQ(b.size(), 44u + 400u);
  EXPECT_EQ(word32(b, 40), 400u);
}

TEST_F(Wav, AFileThatCannotBeMadeIsSaidAtOnce) {
  WavWriter wav;
  std::string error;
  // The directory below path_ does not exist, so the file cannot be created.
  EXPECT_FALSE(wav.open((path_ / "no" / "such.wav").string(), &error));
  EXPECT_NE(error.find("No such file or directory"), std::string::npos) << error;
}

}  // namespace
}  // namespace pc
