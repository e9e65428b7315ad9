/*
 * Drives ParticleText on an emulated machine with VGA memory. The fixture copies an intro.pin
 * image into RAM, locates its resources, draws the lattice and attaches the text. The tests then
 * read and write the particle list right in that RAM. Each particle takes 4 bytes: a little-endian
 * position y*320+x, then a colour byte. frame() flips to page 0 and runs one update-and-draw step.
 * Pixels are read back from the four planes and compared with the bare lattice.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/machine.h"
#include "platform/vga.h"
#include "setup/dos_calls.h"
#include "setup/particles.h"
#include "setup/tests/intro_fixture.h"
#include "setup/video.h"

namespace {

using setup::kDeadParticle;
using setup::kExplode;
using setup::kLatticeColour;
using setup::kRise;
using setup::kStill;

// Linear address 0x20000 is segment 0x2000. The data segment 0x1000 starts at 0x10000 and its 64
// KiB end below the file.
constexpr uint16_t kDataSegment = 0x1000;
constexpr uint32_t kFileAt = 0x20000;

struct Particle {
  int x, y;
  uint8_t colour;
  friend bool operator==(const Particle&, const Particle&) = default;
};

std::ostream& operator<<(std::ostream& os, const Particle& p) {
  return os << "(" << p.x << ", " << p.y << ") colour " << int(p.colour);
}

class ParticleTextTest : public ::testing::Test {
 protected:
  // By default the image comes from the tiny fonts. The second constructor takes any bytes, such
  // as the shipped intro.pin.
  ParticleTextTest() : ParticleTextTest(setup::test::compile(setup::test::kTinyFonts)) {}
  explicit ParticleTextTest(const std::vector<uint8_t>& bytes)
      : vga_(m_), dos_(m_, kDataSegment), video_(m_, dos_), text_(m_, video_, scan_code_) {
    m_.attach_vga(vga_);
    vga_.set_composing(false);
    file_ = m_.ram(kFileAt, uint32_t(bytes.size()));
    std::memcpy(file_, bytes.data(), bytes.size());
    // The layout must be located before attach(), because attach uses it to find the fonts and the
    // particle list.
    EXPECT_EQ(setup::locate_resources(file_, uint32_t(bytes.size()), &layout_), nullptr);
    video_.setup_init_video();
    video_.draw_lattice();
    text_.attach(file_, layout_);
  }

  // The particles of one object as the list holds them.
  std::vector<Particle> particles(int object) const {
    std::vector<Particle> out;
    const uint32_t first = text_.first_particle(object);
    for (int k = 0; k < text_.particle_count(object); ++k) {
      const uint8_t* p = file_ + first + 4 * k;
      const uint16_t position = uint16_t(p[0] | p[1] << 8);
      out.push_back({position % 320, position / 320, p[2]});
    }
    return out;
  }

  void place(int object, int k, int x, int y) {
    uint8_t* p = file_ + text_.first_particle(object) + 4 * k;
    const uint16_t position = uint16_t(y * 320 + x);
    p[0] = uint8_t(position);
    p[1] = uint8_t(position >> 8);
  }

  bool dead(int object, int k) const {
    const uint8_t* p = file_ + text_.first_particle(object) + 4 * k;
    // A dead particle reads 1, 0, 1, 0, so a live one sitting at position 1 with colour 1 and a
    // zero fourth byte would read as dead too.
    return p[0] == 1 && p[1] == 0 && p[2] == 1 && p[3] == 0;
  }

  uint8_t pixel(uint16_t page, int x, int y) const {
    // x % 4 picks the plane, and each row takes 80 bytes of a plane. For example, (61, 56) is
    // plane 1, byte page + 4480 + 15.
    return vga_.plane(x % 4)[page + y * 80 + x / 4];
  }

  // Counts the pixels of a page that differ from the bare lattice.
  int off_lattice(uint16_t page) const {
    int wrong = 0;
    for (int y = 0; y < 200; ++y)
      for (int x = 0; x < 320; ++x)
        wrong += pixel(page, x, y) != ((x % 2 == 0 && y % 2 == 0) ? kLatticeColour : 0);
    return wrong;
  }

  void frame() {
    video_.flip_page(0);
    text_.update_and_draw_particles();
  }

  pc::Machine m_;
  pc::Vga vga_;
  setup::DosCalls dos_;
  setup::SetupVideo video_;
  // text_ holds a reference to this byte as its key input, so tests set it directly in place of a
  // keyboard handler. It is declared before text_.
  volatile uint8_t scan_code_ = 0;
  setup::ParticleText text_;
  uint8_t* file_ = nullptr;
  setup::IntroLayout layout_;
};

TEST_F(ParticleTextTest, BuildersPlaceDotsColumnByColumnWithColoursRestartingPerCharacter) {
  // Each dot covers 2 pixels. The glyph A's corners land at (20, 30) and (28, 38), and 'b' comes
  // out as the glyph B's two dots, 12 pixels on (five columns plus one gap). The colours restart
  // at 0x41 for each character.
  text_.make_title("Ab", setup::kSmallFont + 3, kStill, 20, 30, 0x41, 0x43);
  EXPECT_EQ(particles(0), (std::vector<Particle>{
                              {20, 30, 0x41},
                              {28, 38, 0x42},  // 'A': corners, top-left first
                              {32, 32, 0x41},
                              {34, 32, 0x42},  // 'B' 12 pixels on
                          }));
  text_.set_state(1, kStill);
  text_.add_item_narrow("I L", 40, 50, 0x50, 0x51);
  // 'I' is one column wide plus its empty column (4 pixels), the blank 2 + 2, then 'L', whose
  // third dot wraps from the last colour back to the first.
  EXPECT_EQ(particles(1), (std::vector<Particle>{
                              {40, 50, 0x50},
                              {40, 52, 0x51},
                              {48, 50, 0x50},
                              {48, 52, 0x51},
                              {48, 54, 0x50},
                              {50, 54, 0x51},
                          }));
  EXPECT_EQ(text_.object_count(), 2);
  // The list is closed with eight zero bytes.
  const uint8_t* end = file_ + text_.first_particle(2);
  EXPECT_EQ(std::vector<uint8_t>(end, end + 8), std::vector<uint8_t>(8, 0));

  // A new title starts the list over, leaving one object. The large A is 7 columns wide, so the
  // second A starts 16 pixels on, at x 26.
  text_.make_title_large("AA", kStill, 10, 20, 0x30, 0x30);
  EXPECT_EQ(particles(0), (std::vector<Particle>{
                              {10, 32, 0x30},
                              {22, 20, 0x30},
                              {26, 32, 0x30},
                              {38, 20, 0x30},
                          }));
  EXPECT_EQ(text_.object_count(), 1);
}

// The last call, one slot past the end, changes neither the count nor the list.
TEST_F(ParticleTextTest, ObjectsBeyondTheLastSlotAreIgnored) {
  for (int i = 0; i < setup::kMaxTextObjects; ++i) {
    text_.set_state(text_.object_count(), kStill);
    text_.add_item_small("A", 0, 20, 0x41, 0x41);
  }
  text_.set_state(text_.object_count(), kRise);
  text_.add_item_small("A", 0, 20, 0x41, 0x41);
  EXPECT_EQ(text_.object_count(), setup::kMaxTextObjects);
}

// The item still counts as an object, but it has no particles.
TEST_F(ParticleTextTest, ItemsBeforeAnyTitleMakeNoParticles) {
  text_.add_item_small("AB", 20, 30, 0x41, 0x41);
  EXPECT_EQ(text_.object_count(), 1);
  EXPECT_EQ(text_.particle_count(0), 0);
}

TEST_F(ParticleTextTest, ParticlesDieJustPastTheClipEdges) {
  struct Case {
    uint16_t state;
    int k;  // explode vector k: 0 (6, 0), 3 (-6, 0), 8 (0, -4), 10 (-2, 8)
    int x, y;
    bool survives;
  };
  const Case cases[] = {
      {kExplode, 0, 297, 50, true},  {kExplode, 0, 298, 50, false},   // right edge 303
      {kExplode, 3, 21, 50, true},   {kExplode, 3, 20, 50, false},    // left edge 15
      {kExplode, 8, 50, 11, true},   {kExplode, 8, 50, 10, false},    // top edge 7
      {kExplode, 10, 50, 180, true}, {kExplode, 10, 50, 181, false},  // bottom edge 188
      {kRise, 0, 50, 12, true},      {kRise, 0, 50, 11, false},       // rising: y 7 or less
  };
  for (const Case& c : cases) {
    // Every case rebuilds the title. The one placed particle moves by its vector in a single frame
    // and dies once it lands past an edge. For example, 298 + 6 = 304 is beyond 303, and a rising
    // particle at y 11 reaches 7.
    text_.make_title_small("C", c.state, 100, 100, 0x41, 0x41);
    place(0, c.k, c.x, c.y);
    frame();
    EXPECT_EQ(!dead(0, c.k), c.survives)
        << "state " << c.state << " k " << c.k << " at " << c.x << ", " << c.y;
    if (!c.survives) {
      // A dead particle stays dead and is not drawn again.
      frame();
      frame();
      EXPECT_TRUE(dead(0, c.k));
    }
  }
}

TEST_F(ParticleTextTest, ExplodingAndRisingParticlesMoveEveryFrame) {
  text_.make_title_small("C", kExplode, 100, 100, 0x41, 0x41);
  text_.set_state(1, kRise);
  text_.add_item_small("A", 60, 60, 0x45, 0x45);
  frame();
  frame();
  const std::vector<Particle> exploded = particles(0);
  // After two frames, vector 0 has moved this particle 12 pixels right.
  EXPECT_EQ(exploded[0], (Particle{112, 100, 0x41}));  // vector 0: (6, 0)
  // Particle 24 of 'C' is its last dot, column 4 and row 4, taken column by column.
  EXPECT_EQ(exploded[24], (Particle{96, 104, 0x41}));  // starts at (108, 108); vector 24: (-6, -2)
  // A rising dot moves 4 pixels up each frame: from 60 to 52 after two frames.
  EXPECT_EQ(particles(1), (std::vector<Particle>{{60, 52, 0x45}, {68, 60, 0x45}}));
}

TEST_F(ParticleTextTest, EachPageErasesWhatItShowedTwoFramesBefore) {
  text_.make_title_small("A", kRise, 60, 60, 0x41, 0x41);
  frame();
  const uint16_t first = video_.draw_page();
  // After the first frame, each of the two dots sits 4 pixels up, and they are the only pixels
  // that differ from the lattice.
  EXPECT_EQ(pixel(first, 60, 56), 0x41);
  EXPECT_EQ(pixel(first, 68, 64), 0x41);
  EXPECT_EQ(off_lattice(first), 2);
  frame();
  frame();  // the first page again: its old dots erased, the new ones drawn
  EXPECT_EQ(video_.draw_page(), first);
  // (60, 56) lies on the lattice, so erasing it puts back kLatticeColour, not 0.
  EXPECT_EQ(pixel(first, 60, 56), kLatticeColour);
  EXPECT_EQ(pixel(first, 60, 48), 0x41);
  EXPECT_EQ(off_lattice(first), 2);
}

TEST_F(ParticleTextTest, ClearParticlesLeavesBothPagesBareLattice) {
  text_.make_title_small("AB", kStill, 20, 30, 0x41, 0x43);
  text_.set_state(1, kExplode);
  text_.add_item_small("C", 100, 100, 0x45, 0x48);
  frame();
  frame();
  ASSERT_GT(off_lattice(setup::kPage0), 0);
  ASSERT_GT(off_lattice(setup::kPage1), 0);
  // Every particle is killed, and both pages are erased, not just the one being drawn.
  text_.clear_particles();
  for (int k = 0; k < 4; ++k) EXPECT_TRUE(dead(0, k));
  EXPECT_EQ(off_lattice(setup::kPage0), 0);
  EXPECT_EQ(off_lattice(setup::kPage1), 0);
}

TEST_F(ParticleTextTest, LeaveAnimationRunsAtMost66FramesWhileTheKeyIsHeld) {
  text_.make_title_small("C", kExplode, 100, 100, 0x41, 0x41);
  // 0x1C is Enter's make code. While it stays held, the animation is cut off at 66 frames.
  scan_code_ = 0x1C;  // Enter held throughout
  const uint64_t start = m_.frames_displayed();
  text_.play_leave_animation();
  EXPECT_EQ(m_.frames_displayed() - start, 66u + 3u);  // then three frames of clear_particles
}

TEST_F(ParticleTextTest, AKeyPressedAfterTheReleaseEndsTheAnimationWithBothPagesErased) {
  text_.make_title_small("AB", kStill, 20, 30, 0x41, 0x43);
  text_.set_state(1, kStill);
  text_.add_item_small("C", 100, 100, 0x45, 0x48);
  scan_code_ = 0x1C;
  const uint64_t start = m_.frames_displayed();
  m_.add_frame_observer([&](pc::Machine&, const pc::Frame& f) {
    // 0x9C is Enter's make code with the release bit 0x80 set. The space pressed at frame 10 ends
    // the animation, and clearing adds 3 frames.
    if (f.number == start + 3) scan_code_ = 0x9C;   // Enter released
    if (f.number == start + 10) scan_code_ = 0x39;  // space pressed
  });
  text_.play_leave_animation();
  EXPECT_EQ(m_.frames_displayed() - start, 10u + 3u);
  EXPECT_EQ(off_lattice(setup::kPage0), 0);
  EXPECT_EQ(off_lattice(setup::kPage1), 0);
}

// The intro.pin of the build holds the largest main menu: every text with the most dots of
// its place on the settings line, each dot made and erased again from both pages.
class ShippedIntroPinTest : public ParticleTextTest {
 protected:
  ShippedIntroPinTest() : ParticleTextTest(read_intro_pin()) {}

  static std::vector<uint8_t> read_intro_pin() {
    std::ifstream in(INTRO_PIN_PATH, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
  }

  int small_font_dots(const std::string& text) const {
    // Each character has 5 row bytes, starting from the space character, and the top five bits of
    // each row are its dots. For example, 0xF8 gives 5 dots.
    int dots = 0;
    for (char c : text)
      for (int row = 0; row < 5; ++row)
        dots +=
            std::popcount(uint8_t(file_[layout_.small_font.start + (c - 0x20) * 5 + row] & 0xF8));
    return dots;
  }

  std::string most_dots(const std::vector<std::string>& texts) const {
    // Of the texts that can fill one place on the settings line, the one with the most dots is
    // taken, since it needs the most particle room.
    return *std::max_element(texts.begin(), texts.end(), [&](const auto& a, const auto& b) {
      return small_font_dots(a) < small_font_dots(b);
    });
  }
};

TEST_F(ShippedIntroPinTest, HoldsTheLargestMainMenu) {
  const std::vector<std::string> texts{
      "SELECT SOUND CARD",
      "NONE",
      "SOUND BLASTER",
      "SOUND BLASTER PRO",
      "GRAVIS ULTRASOUND",
      "EXIT, SAVE",
      "EXIT, NO SAVE",
      "CURRENT SETTINGS",
      most_dots({"NONE (PC SPEAKER)", "SOUNDBLASTER PRO", "GRAVIS ULTRASOUND", "  SOUNDBLASTER"}),
      most_dots({"PORT 210H", "PORT 220H", "PORT 230H", "PORT 240H", "PORT 250H", "PORT 260H"}),
      most_dots({"IRQ 2", "IRQ 3", "IRQ 5", "IRQ 7", "IRQ 11", "IRQ 12", "IRQ 15"}),
      most_dots({"DMA 1", "DMA 3", "DMA 5", "DMA 7"}),
  };
  // The title sits at (64, 8), and items follow 12 pixels apart from y 42.
  text_.make_title_small(texts[0].c_str(), kStill, 64, 8, 0x40, 0x40);
  for (size_t i = 1; i < texts.size(); ++i) {
    text_.set_state(int(i), kStill);
    text_.add_item_small(texts[i].c_str(), 20, int(30 + 12 * i), 0x41, 0x44);
  }
  for (size_t i = 0; i < texts.size(); ++i)
    EXPECT_EQ(text_.particle_count(int(i)), small_font_dots(texts[i])) << texts[i];
  frame();
  frame();
  // Both pages must come back to the bare lattice once every dot has been drawn and then cleared.
  text_.clear_particles();
  EXPECT_EQ(off_lattice(setup::kPage0), 0);
  EXPECT_EQ(off_lattice(setup::kPage1), 0);
}

}  // namespace
