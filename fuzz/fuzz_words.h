// The fuzz input as the words of a command line, one a line, behind the program's name.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct FuzzWords {
  FuzzWords(const char* program, const uint8_t* data, size_t size) {
    words.emplace_back(program);
    std::string word;
    for (size_t i = 0; i < size; ++i) {
      if (data[i] == '\n') words.push_back(std::move(word)), word.clear();
      else word += char(data[i]);
    }
    words.push_back(std::move(word));
    for (const std::string& w : words) argv.push_back(w.c_str());
  }
  int argc() const { return int(argv.size()); }

  std::vector<std::string> words;
  std::vector<const char*> argv;
};
