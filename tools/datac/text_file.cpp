/*
 * Loads description files and splits them into numbered lines and words. Each line keeps its file
 * name and number, so every error can say file:line. read_file loads the text, split_lines numbers
 * it, and words and parse_int read each line's statements.
 */
#include "text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <sstream>
#include <stdexcept>

namespace datac {

std::string SourceLine::trimmed() const {
  size_t b = text.find_first_not_of(" \t\r");
  if (b == std::string::npos) return "";
  size_t e = text.find_last_not_of(" \t\r");
  return text.substr(b, e - b + 1);
}

std::vector<std::string> SourceLine::words() const {
  std::vector<std::string> out;
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\r')) ++i;
    // '#' ends the line only where a word would start; inside a word, as in a#b, it is kept.
    if (i >= text.size() || text[i] == '#') break;
    size_t start = i;
    if (text[i] == '"') {
      size_t close = text.find('"', i + 1);
      if (close == std::string::npos) throw std::runtime_error(where() + ": unclosed quote");
      // The word runs to the next quote and keeps both quotes; text straight after the closing
      // quote, as in "a"b, starts a new word.
      i = close + 1;
    } else {
      while (i < text.size() && text[i] != ' ' && text[i] != '\t' && text[i] != '\r') ++i;
    }
    out.push_back(text.substr(start, i - start));
  }
  return out;
}

std::vector<SourceLine> split_lines(const std::string& text, const std::string& file_name) {
  std::vector<SourceLine> out;
  std::istringstream in(text);
  std::string line;
  int n = 0;
  while (std::getline(in, line)) out.push_back({file_name, ++n, line});
  return out;
}

std::string read_file(const std::string& path) {
  // Not blocking, so that a FIFO is refused rather than waited on.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) throw std::runtime_error(path + ": cannot be read");
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  struct stat st {};
  if (::fstat(fd, &st) != 0) throw std::runtime_error(path + ": cannot be read");
  if (!S_ISREG(st.st_mode)) throw std::runtime_error(path + ": not a regular file");
  const std::string too_big = path + ": larger than " + std::to_string(kMaxFileBytes >> 20) + " MB";
  // Checked before reading, so an oversized file is refused without being loaded.
  if (st.st_size > kMaxFileBytes) throw std::runtime_error(too_big);
  std::string text;
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw std::runtime_error(path + ": cannot be read");
    if (n == 0) return text;
    text.append(buffer, size_t(n));
    if (text.size() > size_t(kMaxFileBytes))
      throw std::runtime_error(too_big);  // it grew meanwhile
  }
}

int parse_int(const std::string& word, const SourceLine& line) {
  try {
    size_t used = 0;
    const bool hex = word.find("0x") == 0 || word.find("-0x") == 0;
    long v = std::stol(word, &used, hex ? 16 : 10);
    // Every character must be used and the value must fit 32 bits, so 12a fails, and so does 0X1F,
    // since only a lower-case 0x selects hexadecimal.
    if (used == word.size() && v >= -0x80000000L && v <= 0x7FFFFFFFL) return int(v);
  } catch (const std::exception&) {
  }
  throw std::runtime_error(line.where() + ": '" + word + "' is not a number");
}

}  // namespace datac
