/*
 * Streams a WAV file: open starts an AtomicFile and puts a header with zero sizes, append and put
 * collect bytes in a buffer that flush writes out each time it fills, and finish flushes, rewrites
 * the header at offset 0 with the counted size and commits. The first failed write is latched by
 * fail, and every later write is skipped; finish turns that failure, or any samples cut off at
 * max_data_bytes_, into an error.
 */
#include "platform/wav_writer.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <cstring>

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
  // The RIFF size counts everything after its own field: the 36 other header bytes plus the data.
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

bool WavWriter::open(const std::string& path, std::string* error) {
  path_ = path;
  file_ = AtomicFile::create_for(path, error);
  if (!file_) return false;
  buffer_.reserve(kBufferSize);
  const auto h = header(0);
  put(h.data(), h.size());
  return true;
}

void WavWriter::fail() {
  if (failed_) return;
  failed_ = true;
  error_ = errno;
}

void WavWriter::flush() {
  // The buffer is emptied even after a failure, so it never grows beyond kBufferSize.
  if (!failed_ && !file_->write_all(buffer_.data(), buffer_.size())) fail();
  buffer_.clear();
}

void WavWriter::put(const uint8_t* data, size_t size) {
  while (size > 0) {
    const size_t n = std::min(size, kBufferSize - buffer_.size());
    buffer_.insert(buffer_.end(), data, data + n);
    data += n;
    size -= n;
    if (buffer_.size() == kBufferSize) flush();
  }
}

void WavWriter::append(const std::vector<int16_t>& stereo) {
  size_t samples = stereo.size() & ~size_t(1);
  // Room in int16 values, whole stereo frames only: 10 bytes left gives 2 frames, so 4 values.
  const uint64_t room = (max_data_bytes_ - data_bytes_) / 4 * 2;
  if (samples > room) {
    samples = size_t(room);
    cut_ = true;
  }
  // On a little-endian host the samples already lie in memory in file order.
  if constexpr (std::endian::native == std::endian::little) {
    put(reinterpret_cast<const uint8_t*>(stereo.data()), samples * 2);
  } else {
    bytes_.resize(samples * 2);
    for (size_t i = 0; i < samples; ++i) put16(&bytes_[i * 2], uint16_t(stereo[i]));
    put(bytes_.data(), bytes_.size());
  }
  data_bytes_ += samples * 2;
}

bool WavWriter::finish(std::string* error) {
  flush();
  const auto h = header(uint32_t(data_bytes_));
  // The header written with zero sizes at open is overwritten in place.
  if (!failed_ && ::pwrite(file_->fd(), h.data(), h.size(), 0) != ssize_t(h.size())) fail();
  if (!failed_ && !file_->commit()) fail();
  file_.reset();
  if (failed_) {
    *error =
        path_ + ": cannot write the WAV file (" + std::strerror(error_) + "); nothing was replaced";
    return false;
  }
  if (cut_) {
    *error = path_ + ": a WAV file holds at most " +
             std::to_string(max_data_bytes_ / 4 / kSampleRate) +
             " seconds of sound; the rest was left out";
    return false;
  }
  return true;
}

}  // namespace pc
