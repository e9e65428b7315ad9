// Writes the mixer's 16-bit stereo samples as a WAV file while they are made, so that a long
// capture costs no more memory than one video frame's sound; the header's sizes are filled in
// at the end.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace pc {

class WavWriter {
 public:
  // The most sound data a WAV file can describe (its sizes are 32-bit): about 6 h 45 min.
  static constexpr uint64_t kMaxDataBytes = 0xFFFFFFFFu - 36 - 3;

  explicit WavWriter(uint64_t max_data_bytes = kMaxDataBytes) : max_data_bytes_(max_data_bytes) {}
  ~WavWriter();
  WavWriter(const WavWriter&) = delete;
  WavWriter& operator=(const WavWriter&) = delete;

  // Creates (or empties) the file; false with `*error` set when it cannot.
  bool open(const std::string& path, std::string* error);
  // Appends samples, left and right in turn; what goes beyond the most a WAV file holds is
  // left out (finish reports it).
  void append(const std::vector<int16_t>& stereo);
  // Writes the sizes and closes the file; false with `*error` set when a write failed or sound
  // was left out.
  bool finish(std::string* error);

 private:
  std::string path_;
  std::FILE* file_ = nullptr;
  uint64_t max_data_bytes_;
  uint64_t data_bytes_ = 0;
  bool cut_ = false;
  std::vector<uint8_t> bytes_;
};

}  // namespace pc
