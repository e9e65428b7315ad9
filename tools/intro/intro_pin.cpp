// intro_pin DESCRIPTION OUTPUT: compiles the setup program's data file.
#include <fstream>
#include <iostream>

#include "tools/intro/intro_compiler.h"

// Exits with 2 on wrong arguments and with 1 on an unreadable input, a compile fault or a failed
// write, so a build script can tell misuse from a bad description.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: intro_pin DESCRIPTION OUTPUT\n";
    return 2;
  }
  std::ifstream in(argv[1]);
  if (!in) {
    std::cerr << argv[1] << ": cannot open\n";
    return 1;
  }
  std::vector<uint8_t> bytes;
  std::string error;
  if (!intro::compile_intro(in, &bytes, &error)) {
    std::cerr << argv[1] << ": " << error << "\n";
    return 1;
  }
  std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  // A failed open or a failed write leaves the stream in a failed state through to the flush, so
  // this one test catches both.
  if (!out.flush()) {
    std::cerr << argv[2] << ": cannot write\n";
    return 1;
  }
  return 0;
}
