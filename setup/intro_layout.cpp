/*
 * Turns the directory entry and word table of a loaded intro.pin into checked byte ranges. A table
 * of the six resources drives each step: one pass reads all starts, a second sizes each range and
 * stores it through the table's pointer-to-member into a local IntroLayout, and a third tests
 * pairs for overlap. The caller's layout is written only when every check passes.
 */
#include "setup/intro_layout.h"

#include <array>
#include <cstddef>

namespace setup {

namespace {

// Little-endian: bytes 34h 12h give 1234h.
uint16_t word_at(const uint8_t* p) { return uint16_t(p[0] | (p[1] << 8)); }

struct Resource {
  int word;
  uint32_t fixed_size;  // fonts: their glyphs; work areas: 0 (they reach the next resource)
  // Work areas only: the bytes their terminator needs, 8 for the particles and 6 for an erase
  // list.
  uint32_t min_size;
  IntroRange IntroLayout::*field;
};

// Font lengths: 64 glyphs of 8, 5 and 4 bytes give 512, 320 and 256.
constexpr std::array<Resource, 6> kResources{{
    {kParticleWord, 0, kParticleTerminator, &IntroLayout::particles},
    {kErase0Word, 0, kEraseTerminator, &IntroLayout::erase0},
    {kErase1Word, 0, kEraseTerminator, &IntroLayout::erase1},
    {kLargeFontWord, kFontGlyphs* kLargeGlyphBytes, 0, &IntroLayout::large_font},
    {kSmallFontWord, kFontGlyphs* kSmallGlyphBytes, 0, &IntroLayout::small_font},
    {kNarrowFontWord, kFontGlyphs* kNarrowGlyphBytes, 0, &IntroLayout::narrow_font},
}};

bool overlaps(IntroRange a, IntroRange b) { return a.start < b.end && b.start < a.end; }

}  // namespace

const char* locate_resources(const uint8_t* file, uint32_t size, IntroLayout* layout) {
  if (size > kIntroBufferSize) return "Data file too large";
  const uint32_t entry = kResourceEntry * kIntroEntrySize;
  if (size < entry + 4) return "Data file too short";
  // The entry's offset word comes first and its segment word second; segment 100h with offset 10h
  // gives 1010h, byte 4112.
  const uint32_t block = word_at(file + entry + 2) * 16u + word_at(file + entry);
  const uint32_t table = block + kResourceUnusedBytes;
  if (uint64_t(table) + 2 * kResourceWords > size) return "Data file too short";

  std::array<uint32_t, kResources.size()> starts{};
  for (std::size_t i = 0; i < kResources.size(); ++i) {
    starts[i] = table + word_at(file + table + 2 * kResources[i].word);
    if (starts[i] >= size) return "Data file resource outside the file";
  }
  IntroLayout out;
  out.resource_block = block;
  for (std::size_t i = 0; i < kResources.size(); ++i) {
    IntroRange r{starts[i], size};
    if (kResources[i].fixed_size != 0) {
      r.end = starts[i] + kResources[i].fixed_size;
      if (r.end > size) return "Data file resource outside the file";
    } else {
      // Ends at the nearest start above this one. A start equal to this one leaves the range as it
      // is, and the overlap test then refuses the file.
      for (uint32_t other : starts)
        if (other > r.start && other < r.end) r.end = other;
      if (r.size() < kResources[i].min_size) return "Data file work area too small";
    }
    out.*kResources[i].field = r;
  }
  for (std::size_t i = 0; i < kResources.size(); ++i) {
    for (std::size_t j = 0; j < kResources.size(); ++j) {
      // Two fonts may share bytes; a work area may share none with anything.
      const bool either_written = kResources[i].fixed_size == 0 || kResources[j].fixed_size == 0;
      if (i != j && either_written && overlaps(out.*kResources[i].field, out.*kResources[j].field))
        return "Data file work areas overlap";
    }
  }
  if (word_at(file + out.erase0.start) != 0 || word_at(file + out.erase1.start) != 0)
    return "Data file erase list not empty";
  *layout = out;
  return nullptr;
}

}  // namespace setup
