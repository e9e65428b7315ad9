/*
 * Feeds compile_intro descriptions that are each wrong in one place and expects it to fail with a
 * message that names the line at fault, or, when the two sizes are never given, the missing sizes
 * alone.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tools/intro/intro_compiler.h"

namespace {

TEST(IntroCompiler, NamesTheFaultyLine) {
  struct Case {
    const char* description;
    const char* error;
  };
  const Case cases[] = {
      {"particles 64\nerase 48\nbogus 1\n", "line 3: unknown statement"},
      {"particles 64\nerase 48\nglyph A\n", "line 3: glyph before any font"},
      {"particles 64\nerase 48\nfont small\nglyph A\n#....\n###\n", "line 6: wrong row width"},
      {"particles 64\nerase 48\nfont small\nglyph A\n#....\n", "line 5: glyph rows missing"},
      {"particles 64\nerase 48\nfont narrow\nglyph A\n#.#\n#.#\n...\n...\n",
       "line 8: narrow glyph has an empty column inside it"},
      {"particles 64\nerase 48\nfont tiny\n", "line 3: unknown font"},
      {"particles 0\n", "line 1: bad area size"},
      {"particles 64\nerase 5\n", "line 2: erase needs at least 6 bytes, for its end marker"},
      {"particles 64\n", "particles and erase sizes missing"},
  };
  for (const Case& c : cases) {
    std::istringstream in(c.description);
    std::vector<uint8_t> out;
    std::string error;
    EXPECT_FALSE(intro::compile_intro(in, &out, &error)) << c.description;
    // Only a part of the message is matched, so wording around the line number may change without
    // breaking the test.
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
  }
}

}  // namespace
