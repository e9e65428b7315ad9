// Writes 16-bit stereo samples at the mixer's rate as a WAV file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pc {

// Returns false with `*error` set when the file cannot be written.
bool write_wav(const std::string& path, const std::vector<int16_t>& stereo, std::string* error);

}  // namespace pc
