// Host files named on a command line or made by the programs themselves (input scripts,
// pictures, sound, the launcher's shared area): regular files only. A directory, FIFO or device
// is refused as a missing file is, and no open waits for the other end of a FIFO.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pc {

// Far more than any file the programs read from the host: a larger one is refused before it is
// read.
constexpr size_t kMaxHostInput = size_t(16) << 20;

// A descriptor of the regular file `path`, opened with `flags` (O_RDONLY, or O_WRONLY with
// O_CREAT and O_TRUNC); -1 with errno set when it cannot be opened or is no regular file.
int open_regular_file(const std::string& path, int flags);

// The whole file, or nothing when it cannot be read, with errno set: EFBIG when it holds more
// than `max_size` bytes, of which no more than that is read.
std::optional<std::vector<uint8_t>> read_regular_file(const std::string& path,
                                                      size_t max_size = kMaxHostInput);
// The file replaced whole (see atomic_file.h); false, with the old file as it was, when it
// could not be.
bool write_regular_file(const std::string& path, const void* data, size_t size);

}  // namespace pc
