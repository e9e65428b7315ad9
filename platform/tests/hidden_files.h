// The hidden files in a folder: the temporaries of files being written (atomic_file.h).
#pragma once

#include <filesystem>

namespace pc::test {

inline int hidden_files(const std::filesystem::path& dir) {
  int found = 0;
  for (const std::filesystem::directory_entry& e : std::filesystem::directory_iterator(dir))
    found += e.path().filename().string().starts_with(".");
  return found;
}

}  // namespace pc::test
