/*
 * Tests locate_resources, which follows directory entry 21 of an intro.pin image to a table of
 * word offsets and from there finds the three fonts and the work areas. It refuses any image whose
 * resources would make later reads or writes leave the file. The helpers repeat that walk by hand,
 * so the expected offsets come straight from the compiled bytes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "setup/intro_layout.h"
#include "setup/tests/intro_fixture.h"

namespace {

using setup::test::compile;
using setup::test::kTinyFonts;
using setup::test::word;

// Entries are 8 bytes apart, so entry 21 starts at byte 168.
constexpr uint32_t kEntry21 = 21 * 8;

uint32_t table_of(const std::vector<uint8_t>& f) {
  // The entry holds an offset word and then a segment word. For example, offset 4 with segment 2
  // is file position 36, and the word table begins kResourceUnusedBytes after that.
  return word(f, kEntry21 + 2) * 16u + word(f, kEntry21) + setup::kResourceUnusedBytes;
}

// Word k of the table is resource k's distance from the table's own start, not from the start of
// the file.
uint32_t resource(const std::vector<uint8_t>& f, int k) {
  return table_of(f) + word(f, table_of(f) + 2 * k);
}

TEST(IntroLayout, FindsEveryResourceThroughEntry21) {
  const std::vector<uint8_t> f = compile(kTinyFonts);
  setup::IntroLayout l;
  ASSERT_EQ(setup::locate_resources(f.data(), uint32_t(f.size()), &l), nullptr);
  EXPECT_EQ(l.large_font.start, resource(f, setup::kLargeFontWord));
  EXPECT_EQ(l.small_font.start, resource(f, setup::kSmallFontWord));
  EXPECT_EQ(l.narrow_font.start, resource(f, setup::kNarrowFontWord));
  // Each work area reaches the next resource, the last one the end of the file.
  EXPECT_EQ(l.particles.size(), 160u);
  EXPECT_EQ(l.erase0.end, l.erase1.start);
  EXPECT_EQ(l.erase1.size(), 120u);
  EXPECT_EQ(l.erase1.end, f.size());
}

// Each mutation breaks one rule in an otherwise valid image. Only part of the refusal is matched,
// which tells the out-of-bounds cases apart from the overlap cases.
TEST(IntroLayout, RefusesFilesThatWouldBeReadOrWrittenOutOfBounds) {
  using Mutation = std::function<void(std::vector<uint8_t>&)>;
  struct Case {
    const char* what;
    Mutation mutate;
    const char* refusal;
  };
  const Case cases[] = {
      {"shorter than the directory", [](auto& f) { f.resize(kEntry21 + 3); }, "too short"},
      {"word table cut off", [](auto& f) { f.resize(table_of(f) + 23); }, "too short"},
      {"entry 21 beyond the file", [](auto& f) { setup::test::put_word(f, kEntry21 + 2, 0x8000); },
       "too short"},
      {"larger than the buffer", [](auto& f) { f.resize(setup::kIntroBufferSize + 1); },
       "too large"},
      {"particle area beyond the end",
       [](auto& f) {
         // The particle offset is counted from the table, so making it equal to the file's size
         // puts the area past the end.
         setup::test::put_word(f, table_of(f) + 2 * setup::kParticleWord, uint16_t(f.size()));
       },
       "outside the file"},
      {"font running past the end",
       [](auto& f) {
         // This places the small font 10 bytes before the end, which is too little for its glyphs.
         setup::test::put_word(f, table_of(f) + 2 * setup::kSmallFontWord,
                               uint16_t(f.size() - table_of(f) - 10));
       },
       "outside the file"},
      {"two work areas at one place",
       [](auto& f) {
         // This gives erase0 the same offset as erase1.
         setup::test::put_word(f, table_of(f) + 2 * setup::kErase0Word,
                               word(f, table_of(f) + 2 * setup::kErase1Word));
       },
       "overlap"},
      {"work area starting inside a font",
       [](auto& f) {
         // This starts the particle area 4 bytes into the small font.
         setup::test::put_word(f, table_of(f) + 2 * setup::kParticleWord,
                               uint16_t(word(f, table_of(f) + 2 * setup::kSmallFontWord) + 4));
       },
       "overlap"},
      {"erase list too small for its terminator",
       [](auto& f) { f.resize(resource(f, setup::kErase1Word) + 5); }, "too small"},
      {"erase list not starting empty", [](auto& f) { f[resource(f, setup::kErase0Word)] = 7; },
       "not empty"},
  };
  for (const Case& c : cases) {
    // A fresh image is compiled for each case, so the mutations never add up.
    std::vector<uint8_t> f = compile(kTinyFonts);
    c.mutate(f);
    setup::IntroLayout l;
    const char* refusal = setup::locate_resources(f.data(), uint32_t(f.size()), &l);
    ASSERT_NE(refusal, nullptr) << c.what;
    EXPECT_NE(std::string(refusal).find(c.refusal), std::string::npos) << c.what << ": " << refusal;
  }
}

}  // namespace
