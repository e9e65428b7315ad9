// Whole files of bytes: how the shared area goes between zantor and a table program.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace launcher {

// Empty when the file cannot be read.
std::vector<uint8_t> read_byte_file(const std::filesystem::path& path);
// False when the file could not be written whole.
bool write_byte_file(const std::filesystem::path& path, const uint8_t* data, size_t size);

}  // namespace launcher
