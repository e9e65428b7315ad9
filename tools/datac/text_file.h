// Lines and words of the reviewable text files, with their place for error messages.
#pragma once

#include <string>
#include <vector>

namespace datac {

struct SourceLine {
  std::string file;
  int number = 0;
  std::string text;

  std::string where() const { return file + ":" + std::to_string(number); }
  std::string trimmed() const;
  // Words split at blanks; a double-quoted string is one word (quotes kept); a word starting
  // with '#' ends the line.
  std::vector<std::string> words() const;
};

std::vector<SourceLine> split_lines(const std::string& text, const std::string& file_name);
// Far above any real description, font or generated file, so that a wrong path cannot fill
// the memory.
constexpr long kMaxFileBytes = 16L << 20;
// The whole of a regular file; throws for anything else (a directory, a FIFO, a device) or a
// file above kMaxFileBytes.
std::string read_file(const std::string& path);
// Decimal, 0x hexadecimal, optionally negative; throws naming the line.
int parse_int(const std::string& word, const SourceLine& line);

}  // namespace datac
