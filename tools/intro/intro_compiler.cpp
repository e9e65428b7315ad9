/*
 * Compiles a text description of the intro's fonts and work-area sizes into a resource file.
 * Parser reads the statements line by line into a Description and fills each font's zeroed glyph
 * table under the current font. compile_intro then lays out a zeroed directory, block and word
 * table, appends each font and zero-filled work area, and records where each one starts in the
 * word table. Errors come back as "line N: message" text.
 */
#include "tools/intro/intro_compiler.h"

#include <array>
#include <sstream>

#include "setup/intro_layout.h"

namespace intro {

namespace {

// File layout: 22 directory entries, the ResourceBlock on the next paragraph, its 512 unused
// bytes, the word table, then the fonts and the work areas.
constexpr uint32_t kDirectoryBytes = 22 * 8;
// The block starts right after the directory, at byte 176, which is exactly 11 paragraphs of 16.
constexpr uint32_t kBlock = kDirectoryBytes;
constexpr uint32_t kTable = kBlock + 512;
// The word table holds 12 two-byte words, so resources begin at 176 + 512 + 24 = 712.
constexpr uint32_t kFirstResource = kTable + 12 * 2;
constexpr int kGlyphs = 64;

struct FontShape {
  const char* name;
  int word;
  int rows;
  int bytes_per_glyph;
  int width;  // 0: proportional, 1 to 7 columns
};

// word is the table slot that receives the font's offset; bytes_per_glyph may exceed rows, as for
// large (7 rows, 8 bytes), leaving its last byte 0.
constexpr std::array<FontShape, 3> kFonts{{
    {"large", 9, 7, 8, 7},
    {"small", 10, 5, 5, 5},
    {"narrow", 11, 4, 4, 0},
}};

constexpr int kParticleWord = 4;
constexpr int kEraseWords[2] = {5, 6};

struct Description {
  std::array<std::vector<uint8_t>, kFonts.size()> fonts;
  uint32_t particles = 0;
  uint32_t erase = 0;
};

class Parser {
 public:
  Parser(std::istream& in, Description* d) : in_(in), d_(d) {
    // Every glyph starts blank, so characters the description never draws stay empty.
    for (size_t f = 0; f < kFonts.size(); ++f)
      d_->fonts[f].assign(size_t(kGlyphs) * kFonts[f].bytes_per_glyph, 0);
  }

  bool run(std::string* error) {
    std::string line;
    while (next(&line)) {
      std::istringstream words(line);
      std::string keyword;
      words >> keyword;
      if (keyword == "particles" || keyword == "erase") {
        long long bytes = -1;
        words >> bytes;
        if (bytes <= 0 || bytes > 65535 || !at_end(words)) return fail(error, "bad area size");
        // Smaller, the area could not hold the end marker setup writes into it, and setup
        // would refuse the file.
        const uint32_t least =
            keyword == "particles" ? setup::kParticleTerminator : setup::kEraseTerminator;
        if (bytes < least)
          return fail(error, keyword + " needs at least " + std::to_string(least) +
                                 " bytes, for its end marker");
        (keyword == "particles" ? d_->particles : d_->erase) = uint32_t(bytes);
      } else if (keyword == "font") {
        std::string name;
        words >> name;
        font_ = -1;
        for (size_t f = 0; f < kFonts.size(); ++f)
          if (name == kFonts[f].name) font_ = int(f);
        if (font_ < 0 || !at_end(words)) return fail(error, "unknown font");
      } else if (keyword == "glyph") {
        if (font_ < 0) return fail(error, "glyph before any font");
        if (!glyph(line.substr(keyword.size()), error)) return false;
      } else {
        return fail(error, "unknown statement");
      }
    }
    if (d_->particles == 0 || d_->erase == 0)
      return fail(error, "particles and erase sizes missing");
    return true;
  }

 private:
  // The next statement, past blank lines and comments.
  bool next(std::string* line) {
    while (raw_line(line))
      if (line->find_first_not_of(" \t") != std::string::npos && (*line)[0] != '#') return true;
    return false;
  }

  // Glyph rows are read as they stand: a row may begin with '#'.
  bool raw_line(std::string* line) {
    if (!std::getline(in_, *line)) return false;
    ++line_no_;
    // Dropping a trailing '\r' keeps glyph rows from CRLF files at their drawn width.
    if (!line->empty() && line->back() == '\r') line->pop_back();
    return true;
  }

  static bool at_end(std::istringstream& words) {
    std::string rest;
    return !(words >> rest);
  }

  bool fail(std::string* error, const std::string& what) {
    *error = "line " + std::to_string(line_no_) + ": " + what;
    return false;
  }

  bool glyph(const std::string& arg, std::string* error) {
    // arg begins with the blank after 'glyph', so ' A' names A and ' space' names the blank; two
    // blanks or a longer name give -1 and are refused.
    const std::string name = arg.size() > 1 ? arg.substr(1) : "";
    int code = name == "space" ? ' ' : name.size() == 1 ? (unsigned char)name[0] : -1;
    // Lower-case letters fold onto upper case, 'a' (0x61) onto 'A' (0x41); codes 0x20..0x5F are
    // the 64 glyphs, so 'a' becomes glyph 33.
    if (code >= 0x61 && code <= 0x7F) code -= 0x20;
    if (code < 0x20 || code >= 0x20 + kGlyphs) return fail(error, "bad glyph character");
    const FontShape& shape = kFonts[size_t(font_)];
    uint8_t* bytes = d_->fonts[size_t(font_)].data() + size_t(code - 0x20) * shape.bytes_per_glyph;
    size_t width = 0;
    for (int row = 0; row < shape.rows; ++row) {
      std::string cells;
      if (!raw_line(&cells)) return fail(error, "glyph rows missing");
      if (cells.find_first_not_of("#.") != std::string::npos)
        return fail(error, "row of '#' and '.' expected");
      // For a proportional font the first row fixes the width that every later row must match.
      if (row == 0) width = cells.size();
      const bool width_ok = shape.width ? cells.size() == size_t(shape.width)
                                        : cells.size() == width && width >= 1 && width <= 7;
      if (!width_ok) return fail(error, "wrong row width");
      for (size_t col = 0; col < cells.size(); ++col)
        if (cells[col] == '#') bytes[row] |= uint8_t(0x80 >> col);
    }
    if (shape.width == 0 && !columns_contiguous(bytes, shape.rows, width))
      return fail(error, "narrow glyph has an empty column inside it");
    return true;
  }

  // A narrow glyph ends at its first empty column; a gap would cut it short.
  static bool columns_contiguous(const uint8_t* bytes, int rows, size_t width) {
    // With columns dotted, dotted, empty, dotted, the empty third column sets gap and the fourth
    // is refused; empty columns only at the right pass.
    bool gap = false;
    for (size_t col = 0; col < width; ++col) {
      bool dotted = false;
      for (int row = 0; row < rows; ++row) dotted |= (bytes[row] & (0x80 >> col)) != 0;
      if (dotted && gap) return false;
      gap |= !dotted;
    }
    return true;
  }

  std::istream& in_;
  Description* d_;
  int line_no_ = 0;
  int font_ = -1;
};

void put_word(std::vector<uint8_t>* out, uint32_t at, uint32_t value) {
  (*out)[at] = uint8_t(value);
  (*out)[at + 1] = uint8_t(value >> 8);
}

}  // namespace

bool compile_intro(std::istream& in, std::vector<uint8_t>* out, std::string* error) {
  Description d;
  if (!Parser(in, &d).run(error)) return false;

  out->assign(kFirstResource, 0);
  // Directory entry 21 points at the block as offset 176 % 16 = 0 and paragraph 176 / 16 = 11.
  put_word(out, 21 * 8, kBlock % 16);
  put_word(out, 21 * 8 + 2, kBlock / 16);
  auto place = [&](int word, const std::vector<uint8_t>& bytes) {
    // Offsets count from the word table at 688, so the first font placed gets 712 - 688 = 24.
    put_word(out, kTable + 2 * word, uint32_t(out->size()) - kTable);
    out->insert(out->end(), bytes.begin(), bytes.end());
  };
  for (size_t f = 0; f < kFonts.size(); ++f) place(kFonts[f].word, d.fonts[f]);
  place(kParticleWord, std::vector<uint8_t>(d.particles, 0));
  for (int word : kEraseWords) place(word, std::vector<uint8_t>(d.erase, 0));
  // The end of the last area must stay within 65535 bytes of the table, so every recorded offset
  // fits a 16-bit word.
  if (out->size() - kTable > 65535) {
    *error = "work areas too large for the resource table";
    return false;
  }
  return true;
}

}  // namespace intro
