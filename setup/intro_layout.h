// Where the setup program finds its fonts and work areas inside intro.pin: directory entry 21
// gives the ResourceBlock, whose word table gives each resource relative to the table.
#pragma once

#include <cstdint>

namespace setup {

constexpr uint32_t kIntroBufferSize = 150000;  // 9375 paragraphs
constexpr uint16_t kIntroBufferParagraphs = 9375;

constexpr int kIntroEntrySize = 8;
constexpr int kResourceEntry = 21;
constexpr uint32_t kResourceUnusedBytes = 512;
constexpr int kResourceWords = 12;

// Word numbers of the table.
constexpr int kParticleWord = 4;
constexpr int kErase0Word = 5;
constexpr int kErase1Word = 6;
constexpr int kLargeFontWord = 9;
constexpr int kSmallFontWord = 10;
constexpr int kNarrowFontWord = 11;

// Glyphs from the blank (0x20) up to 0x5F: every code a text can use once lower case is folded.
constexpr int kFontGlyphs = 64;
constexpr uint32_t kLargeGlyphBytes = 8;
constexpr uint32_t kSmallGlyphBytes = 5;
constexpr uint32_t kNarrowGlyphBytes = 4;

constexpr uint32_t kParticleSize = 4;
constexpr uint32_t kParticleTerminator = 8;
constexpr uint32_t kEraseEntrySize = 3;
constexpr uint32_t kEraseTerminator = 6;

// A byte range [start, end) of the file.
struct IntroRange {
  uint32_t start = 0;
  uint32_t end = 0;
  uint32_t size() const { return end - start; }
};

struct IntroLayout {
  uint32_t resource_block = 0;
  IntroRange particles, erase0, erase1;
  IntroRange large_font, small_font, narrow_font;
};

// Locates and checks the resources of a loaded intro.pin of `size` bytes: the directory and the
// word table lie inside the file, each font holds all its glyphs, the work areas are large
// enough for their terminators, the erase lists start empty, and no work area overlaps another
// resource. A work area ends where the next resource starts, or at the end of the file.
// Returns nullptr and fills `layout`, or returns why the file is refused.
const char* locate_resources(const uint8_t* file, uint32_t size, IntroLayout* layout);

}  // namespace setup
