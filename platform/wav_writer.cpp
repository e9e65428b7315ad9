#include "platform/wav_writer.h"

#include <cerrno>
#include <cstring>
#include <fstream>

#include "platform/mixer.h"

namespace pc {
namespace {

void put16(std::ofstream& out, uint16_t v) {
  const char b[2] = {char(v & 0xFF), char(v >> 8)};
  out.write(b, 2);
}

void put32(std::ofstream& out, uint32_t v) {
  put16(out, uint16_t(v));
  put16(out, uint16_t(v >> 16));
}

}  // namespace

bool write_wav(const std::string& path, const std::vector<int16_t>& stereo, std::string* error) {
  std::ofstream out(path, std::ios::binary);
  if (!out) {
    *error = path + ": " + std::strerror(errno);
    return false;
  }
  const uint32_t data_bytes = uint32_t(stereo.size() * 2);
  out.write("RIFF", 4);
  put32(out, 36 + data_bytes);
  out.write("WAVEfmt ", 8);
  put32(out, 16);
  put16(out, 1);  // PCM
  put16(out, 2);  // stereo
  put32(out, kSampleRate);
  put32(out, kSampleRate * 4);
  put16(out, 4);
  put16(out, 16);
  out.write("data", 4);
  put32(out, data_bytes);
  for (int16_t s : stereo) put16(out, uint16_t(s));
  out.flush();
  if (!out) {
    *error = path + ": cannot write the WAV file";
    return false;
  }
  return true;
}

}  // namespace pc
