/*
 * Tests compile_description on small descriptions: painting order, named colours and ramps,
 * sprites drawn over snapshots, speaker lists and written pixel lists. It holds each fault to its
 * message, and it checks that load_description refuses anything but a regular file within the size
 * limit. compile wraps a text as the single source t.desc, together with the font directory.
 * speaker_rest fills in lists for every effect from the given one up to 24, for tests that need
 * all 25.
 */
#include "datac/parser.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "datac/text_file.h"
#include "error_of.h"

namespace datac {
namespace {

Model compile(const std::string& text) {
  return compile_description({{"t.desc", text, "."}}, {DATA_FONT_DIR});
}

std::string speaker_rest(int from) {
  std::string s;
  // A one-value list that ends; any effect given here cannot be given again in the same
  // description.
  for (int e = from; e < 25; ++e) s += "speaker " + std::to_string(e) + " 3000 end\n";
  return s;
}

TEST(Description, PaintsInTheOrderWrittenWithNamedColours) {
  Model m = compile(
      "colour sky 10 0 0 100\n"
      "ramp glow 20 24 0 0 0 200 100 40\n"
      "picture sky\n"
      "rect glow+4 0 0 9 9\n"
      "circle glow+1 5 5 2      # over the rectangle\n"
      "bitmap 20 20\n"
      "  key x glow\n"
      "  | x.x\n"
      "  | .x.\n"
      "end\n");
  EXPECT_EQ(m.colour_names.at("glow"), 20);
  // The ramp fills colours 20 to 24 from (0, 0, 0) to (200, 100, 40), so colour 24 is the end
  // colour and colour 22, halfway along, is (100, 50, 20).
  EXPECT_EQ(m.palette[24], (std::array<uint8_t, 3>{200, 100, 40}));
  EXPECT_EQ(m.palette[22], (std::array<uint8_t, 3>{100, 50, 20}));
  // The circle, in glow+1 = 21, is drawn after the rectangle in glow+4 = 24 and covers it at its
  // centre.
  EXPECT_EQ(m.picture.at(5, 5), 21);
  EXPECT_EQ(m.picture.at(0, 0), 24);
  // The bitmap's rows start at (20, 20), and the key maps 'x' to glow, which is 20.
  EXPECT_EQ(m.picture.at(20, 20), 20);
  EXPECT_EQ(m.picture.at(21, 20), 10);  // '.' leaves the picture as it was
  EXPECT_EQ(m.picture.at(21, 21), 20);
  // Points that nothing draws on keep sky, 10, from the picture statement.
  EXPECT_EQ(m.picture.at(300, 300), 10);
}

TEST(Description, SpritesDrawInTheirOwnCoordinatesOverTheirBase) {
  Model m = compile(
      "picture 3\n"
      "rect 7 100 50 103 53\n"
      "snapshot before\n"
      "rect 9 100 50 103 53\n"
      "sprite lamp planar 100 50 8 4\n"
      "  base before\n"
      "  pixel 5 4 0\n"
      "end\n"
      "sprite ball short 3 2\n"
      "  pixel 1 1 1\n"
      "end\n");
  const Sprite* lamp = m.find_sprite("lamp");
  ASSERT_NE(lamp, nullptr);
  // The sprite's base is the snapshot taken while the rectangle was still 7, so the later
  // rectangle in 9 does not show in it.
  EXPECT_EQ(lamp->image.at(0, 0), 7);  // from the snapshot, not the later rectangle
  EXPECT_EQ(lamp->image.at(4, 0), 5);
  // Sprite point (7, 3) is picture point (107, 53), right of both rectangles, so it shows the
  // picture colour 3.
  EXPECT_EQ(lamp->image.at(7, 3), 3);
  EXPECT_TRUE(lamp->image.drawn(4, 0));
  // Only points that the sprite's own statements paint count as drawn; points that come from the
  // base do not.
  EXPECT_FALSE(lamp->image.drawn(0, 0));
  // A sprite with no base is transparent wherever it was not painted.
  EXPECT_EQ(m.find_sprite("ball")->image.at(0, 0), kTransparent);
}

TEST(Description, SpeakerListsMayRunOnIntoTheNextStoredList) {
  // Lists are stored in the order written, so effect 3's list, which runs on into 5, is entry 0
  // and effect 5's is entry 1.
  Model m = compile("speaker 3 100 255 255 then 5\nspeaker 5 2000 end\n" + speaker_rest(6) +
                    "speaker 0 1 end\nspeaker 1 1 end\nspeaker 2 1 end\nspeaker 4 1 end\n");
  ASSERT_EQ(m.speaker.size(), 25u);
  EXPECT_EQ(m.speaker[0].runs_into, 5);
  EXPECT_EQ(m.speaker[1].effect, 5);
}

// Lists the program writes further on keep their stored points; the shift goes with the list.
TEST(Description, WrittenListsCarryTheirShift) {
  // Only list a is named in the written line, so list b keeps a shift of 0.
  Model m = compile("pixels a lower 5 201\npixels b lower 6 201\nwritten 318 a\n");
  EXPECT_EQ(m.pixel_lists[0].written_shift, 318);
  EXPECT_EQ(m.pixel_lists[0].points.front(), (Point{5, 201}));
  EXPECT_EQ(m.pixel_lists[1].written_shift, 0);
}

TEST(Description, FaultsNameTheLineAndWhatIsWrong) {
  struct Bad {
    std::string text, message;
  };
  // The cases near 2147483647 and -2147483648 check that values at the edge of int end in a range
  // message.
  const Bad cases[] = {
      {"picture 0\nsplat 1 2\n", "t.desc:2: unknown statement 'splat'"},
      {"picture 0\nrect nowhere 0 0 1 1\n", "t.desc:2: colour 'nowhere' has no name entry"},
      {"picture 0\nrect 256 0 0 1 1\n", "outside 0-255"},
      {"rect 1 0 0 1 1\n", "t.desc:1: drawing before 'picture'"},
      {"picture 0\nsprite lamp planar 42 10 8 4\nend\n",
       "t.desc:2: planar sprite 'lamp' needs x and width multiples of 4 (x 42"},
      {"picture 0\nsprite lamp planar 40 10 6 4\nend\n", "needs x and width multiples of 4"},
      {"picture 0\nsprite a short 2 2\nend\nsprite a short 2 2\nend\n",
       "t.desc:4: the name 'a' is used twice"},
      {"picture 0\nsprite a short 2 2\n", "sprite 'a' has no 'end'"},
      {"picture 0\nsprite int short 2 2\nend\n", "'int' is not a usable name"},
      {"picture 0\nbitmap 0 0\n| ab\nend\n", "t.desc:3: bitmap character 'a' has no key"},
      {"picture 0\ntext 1 0 0 \"A\xC3\xA9\" large\n", "no glyph for"},
      {"lamp 1 a b at 0 0\n", "'lamp' before 'lamps'"},
      {"lamps 2\nlamp 1 a b at 0 8\n", "lamp image 'a' is not a sprite defined before it"},
      {"speaker 3 100 then 5\nspeaker 4 1 end\n", "t.desc:2: the list before runs into effect 5"},
      {"speaker 0 1 end\n", "speaker effect 1 has no list"},
      {"speaker 0 65535 end\n", "a divisor is 1-65534"},
      {"edge e lower count 3 0 200 10 205\n", "needs at least 11 points"},
      {"pixels p upper 5 250\n", "lies outside the picture half"},
      {"feature f 1 fill 0 0\n", "expected"},
      {"picture 0\ncircle 1 5 5 2000000000\n", "t.desc:2: '2000000000' is far outside the picture"},
      {"picture 0\npolyline 1 900 0 0 9 9\n", "widths and thicknesses are 1-64"},
      {"edge e lower count 99999 0 200 1 200\n", "an edge has 1-4096 points"},
      {"written 318 p\n", "t.desc:1: 'p' is not a pixel list defined before"},
      {"pixels p lower 319 399\nwritten 1 p\n",
       "t.desc:2: point (319, 399) written 1 bytes on lies outside the picture"},
      {"ramp r 1 9 0 0 2147483647 0 0 -2147483647\n", "t.desc:1: colour levels are 0-255"},
      {"colour c 7 1 2 3\nname n c+2147483647\n",
       "t.desc:2: colour 'c+2147483647' is outside 0-255"},
      {"pixels p upper 5 5\nmirror m p axis -2147483648\n",
       "t.desc:2: '-2147483648' is far outside the picture"},
      {"picture 0\nsprite s linear 2147483647 0 4 4 same\nend\n",
       "t.desc:2: a sprite stands in the picture (x 0-319, y 0-399)"},
      {"picture 0\nsprite s planar 0 -4 4 4\nend\n", "t.desc:2: a sprite stands in the picture"},
  };
  for (const Bad& b : cases) {
    // A case passes when the error contains its message, so a message may be a fragment of the
    // error.
    const std::string error = error_of([&] { compile(b.text); });
    EXPECT_NE(error.find(b.message), std::string::npos) << b.text << " gives: " << error;
  }
}

// Only a regular file of a sane size is read: a FIFO is not waited on, a directory is no empty
// description, a huge file is not taken into memory.
TEST(DescriptionFile, AnythingButARegularFileOfSaneSizeIsRefused) {
  namespace fs = std::filesystem;
  // The process id keeps the directories of separate test runs apart.
  const fs::path dir = fs::temp_directory_path() / ("datac-files-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "folder.desc");
  // A FIFO is not a regular file, so it must be refused without being opened, which could block.
  ASSERT_EQ(::mkfifo((dir / "fifo.desc").c_str(), 0666), 0);
  std::ofstream(dir / "huge.desc").close();
  // Growing the empty file to one byte past kMaxFileBytes makes it too large without writing any
  // data.
  fs::resize_file(dir / "huge.desc", uintmax_t(kMaxFileBytes) + 1);  // sparse
  const struct {
    const char* name;
    const char* message;
  } cases[] = {
      {"folder.desc", "folder.desc: not a regular file"},
      {"fifo.desc", "fifo.desc: not a regular file"},
      {"huge.desc", "huge.desc: larger than 16 MB"},
      {"missing.desc", "missing.desc: cannot be read"},
  };
  for (const auto& c : cases) {
    const std::string error = error_of([&] { load_description((dir / c.name).string()); });
    // The error starts with the full path, so only its end is compared.
    EXPECT_TRUE(error.ends_with(c.message)) << c.name << " gives: " << error;
  }
  fs::remove_all(dir);
}

}  // namespace
}  // namespace datac
