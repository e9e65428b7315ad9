// How many bytes this process has read from files so far (the kernel's count in /proc), for
// tests that a large input is refused without being read.
#pragma once

#include <cstdint>
#include <fstream>
#include <string>

namespace pc::test {

inline uint64_t bytes_read_so_far() {
  std::ifstream io("/proc/self/io");
  for (std::string key; io >> key;) {
    uint64_t value = 0;
    io >> value;
    if (key == "rchar:") return value;
  }
  return 0;
}

}  // namespace pc::test
