#include "platform/wav_writer.h"

#include <cerrno>
#include <cstring>

#include "platform/host_file.h"
#include "platform/mixer.h"

namespace pc {
namespace {

void put16(std::string& out, uint16_t v) {
  out += char(v & 0xFF);
  out += char(v >> 8);
}

void put32(std::string& out, uint32_t v) {
  put16(out, uint16_t(v));
  put16(out, uint16_t(v >> 16));
}

}  // namespace

bool write_wav(const std::string& path, const std::vector<int16_t>& stereo, std::string* error) {
  const uint32_t data_bytes = uint32_t(stereo.size() * 2);
  std::string out = "RIFF";
  out.reserve(44 + data_bytes);
  put32(out, 36 + data_bytes);
  out += "WAVEfmt ";
  put32(out, 16);
  put16(out, 1);  // PCM
  put16(out, 2);  // stereo
  put32(out, kSampleRate);
  put32(out, kSampleRate * 4);
  put16(out, 4);
  put16(out, 16);
  out += "data";
  put32(out, data_bytes);
  for (int16_t s : stereo) put16(out, uint16_t(s));
  if (!write_regular_file(path, out.data(), out.size())) {
    *error = path + ": " + std::strerror(errno);
    return false;
  }
  return true;
}

}  // namespace pc
