/*
 * Reads and writes whole files as raw bytes, with no text translation.
 */
#include "launcher/byte_file.h"

#include <fstream>
#include <iterator>

namespace launcher {

std::vector<uint8_t> read_byte_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  // A stream that failed to open yields no characters, so an unreadable file gives an empty
  // vector.
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool write_byte_file(const std::filesystem::path& path, const uint8_t* data, size_t size) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), std::streamsize(size));
  // False if opening, writing or flushing failed. Truncation means a short write leaves no old
  // data behind.
  return bool(out.flush());
}

}  // namespace launcher
