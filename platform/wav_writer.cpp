#include "platform/wav_writer.h"

#include <array>
#include <bit>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

#include "platform/host_file.h"
#include "platform/mixer.h"

namespace pc {
namespace {

constexpr size_t kHeaderSize = 44;

void put16(uint8_t* at, uint16_t v) {
  at[0] = uint8_t(v);
  at[1] = uint8_t(v >> 8);
}

void put32(uint8_t* at, uint32_t v) {
  put16(at, uint16_t(v));
  put16(at + 2, uint16_t(v >> 16));
}

std::array<uint8_t, kHeaderSize> header(uint32_t data_bytes) {
  std::array<uint8_t, kHeaderSize> h{};
  std::memcpy(h.data(), "RIFF", 4);
  put32(&h[4], 36 + data_bytes);
  std::memcpy(&h[8], "WAVEfmt ", 8);
  put32(&h[16], 16);
  put16(&h[20], 1);  // PCM
  put16(&h[22], 2);  // stereo
  put32(&h[24], kSampleRate);
  put32(&h[28], kSampleRate * 4);
  put16(&h[32], 4);
  put16(&h[34], 16);
  std::memcpy(&h[36], "data", 4);
  put32(&h[40], data_bytes);
  return h;
}

}  // namespace

WavWriter::~WavWriter() {
  if (file_) std::fclose(file_);
}

bool WavWriter::open(const std::string& path, std::string* error) {
  path_ = path;
  const int fd = open_regular_file(path, O_WRONLY | O_CREAT | O_TRUNC);
  file_ = fd < 0 ? nullptr : fdopen(fd, "wb");
  if (!file_) {
    if (fd >= 0) close(fd);
    *error = path + ": " + std::strerror(errno);
    return false;
  }
  const auto h = header(0);
  std::fwrite(h.data(), 1, h.size(), file_);
  return true;
}

void WavWriter::append(const std::vector<int16_t>& stereo) {
  size_t samples = stereo.size() & ~size_t(1);
  const uint64_t room = (max_data_bytes_ - data_bytes_) / 4 * 2;
  if (samples > room) {
    samples = size_t(room);
    cut_ = true;
  }
  if constexpr (std::endian::native == std::endian::little) {
    std::fwrite(stereo.data(), 2, samples, file_);
  } else {
    bytes_.resize(samples * 2);
    for (size_t i = 0; i < samples; ++i) put16(&bytes_[i * 2], uint16_t(stereo[i]));
    std::fwrite(bytes_.data(), 1, bytes_.size(), file_);
  }
  data_bytes_ += samples * 2;
}

bool WavWriter::finish(std::string* error) {
  const auto h = header(uint32_t(data_bytes_));
  const bool written = !std::ferror(file_) && std::fseek(file_, 0, SEEK_SET) == 0 && std::fwrite(h.data(), 1, h.size(), file_) == h.size();
  const bool closed = std::fclose(file_) == 0;
  file_ = nullptr;
  if (!written || !closed) {
    *error = path_ + ": cannot write the WAV file";
    return false;
  }
  if (cut_) {
    *error = path_ + ": a WAV file holds at most " + std::to_string(max_data_bytes_ / 4 / kSampleRate) +
             " seconds of sound; the rest was left out";
    return false;
  }
  return true;
}

}  // namespace pc
