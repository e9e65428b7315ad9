/*
 * Builds texts out of particles kept in intro.pin's particle area, then moves and draws them frame
 * by frame. start_screen begins a screen; append writes each object's dots as 4-byte records one
 * after another and ends the list with zero bytes, and counts_ gives each object's slice. Each
 * frame moves exploding and rising dots, marks leaving ones dead, erases the draw page's recorded
 * dots and draws and records the live ones.
 */
#include "setup/particles.h"

#include <algorithm>

namespace setup {

namespace {

struct Step {
  int8_t dx, dy;
};

// Particle k of an object moves by entry k mod 50 every frame, so each dot of an explosion flies
// in its own straight line.
constexpr std::array<Step, 50> kExplodeSteps{{
    {6, 0},   {2, 2},  {4, -8}, {-6, 0}, {8, -2},  {8, 4},   {-2, 6}, {-4, -2}, {0, -4}, {6, 6},
    {-2, 8},  {-6, 0}, {2, 4},  {4, -2}, {8, -4},  {-4, -8}, {8, 2},  {-4, 4},  {6, 2},  {-2, -8},
    {-8, -2}, {4, 4},  {8, 2},  {2, -4}, {-6, -2}, {2, 8},   {6, 8},  {2, -6},  {4, 8},  {6, 0},
    {4, -6},  {-8, 4}, {6, -2}, {0, 4},  {4, 2},   {-4, -6}, {-2, 2}, {2, -2},  {2, 8},  {-2, 4},
    {-6, -6}, {4, -4}, {0, 6},  {-2, 6}, {-8, -2}, {4, 6},   {-6, 6}, {-8, -2}, {-8, 2}, {0, 8},
}};

constexpr int kRiseRows = 4;
constexpr int kFirstCode = 0x20;
constexpr int kGlyphCount = kFontGlyphs;

// With 41h to 44h a glyph's dots take 41h, 42h, 43h, 44h, 41h and so on.
uint8_t next_colour(uint8_t colour, uint8_t first, uint8_t last) {
  return colour == last ? first : uint8_t(colour + 1);
}

}  // namespace

void ParticleText::attach(uint8_t* file, const IntroLayout& layout) {
  file_ = file;
  layout_ = layout;
  object_count_ = 0;
  has_list_end_ = false;
}

uint16_t ParticleText::word(uint32_t at) const { return uint16_t(file_[at] | file_[at + 1] << 8); }

void ParticleText::set_word(uint32_t at, uint16_t value) {
  file_[at] = uint8_t(value);
  file_[at + 1] = uint8_t(value >> 8);
}

uint32_t ParticleText::first_particle(int object) const {
  uint32_t at = layout_.particles.start;
  for (int i = 0; i < object; ++i) at += kParticleSize * counts_[size_t(i)];
  return at;
}

// --- Builders ---------------------------------------------------------------------------------

void ParticleText::make_title(const char* text, uint8_t font, uint16_t state, int x, int y,
                              uint8_t first, uint8_t last) {
  // Only font % 3 counts, so selector 3 acts as small and 4 as large.
  switch (font % 3) {
    case kSmallFont: make_title_small(text, state, x, y, first, last); break;
    case kLargeFont: make_title_large(text, state, x, y, first, last); break;
    default: make_title_narrow(text, state, x, y, first, last); break;
  }
}

void ParticleText::make_title_large(const char* text, uint16_t state, int x, int y, uint8_t first,
                                    uint8_t last) {
  start_screen(state);
  append(text, Glyphs::kLarge, x, y, first, last);
}

void ParticleText::make_title_small(const char* text, uint16_t state, int x, int y, uint8_t first,
                                    uint8_t last) {
  start_screen(state);
  append(text, Glyphs::kSmall, x, y, first, last);
}

void ParticleText::make_title_narrow(const char* text, uint16_t state, int x, int y, uint8_t first,
                                     uint8_t last) {
  start_screen(state);
  append(text, Glyphs::kNarrow, x, y, first, last);
}

void ParticleText::add_item_small(const char* text, int x, int y, uint8_t first, uint8_t last) {
  append(text, Glyphs::kSmall, x, y, first, last);
}

void ParticleText::add_item_narrow(const char* text, int x, int y, uint8_t first, uint8_t last) {
  append(text, Glyphs::kNarrow, x, y, first, last);
}

// Older particles stay in the file but lie past the terminator the next append writes, so render
// no longer reaches them.
void ParticleText::start_screen(uint16_t state) {
  object_count_ = 0;
  has_list_end_ = true;
  list_end_ = layout_.particles.start;
  states_[0] = state;
}

void ParticleText::append(const char* text, Glyphs font, int x, int y, uint8_t first,
                          uint8_t last) {
  if (object_count_ == kMaxTextObjects) return;
  building_count_ = 0;
  if (has_list_end_) {
    for (const char* c = text; *c != '\0'; ++c) {
      int code = static_cast<unsigned char>(*c);
      // Folds lower case: 'a' (61h) becomes 'A' (41h).
      if (code > 0x60) code -= 0x20;
      int glyph = code - kFirstCode;
      if (glyph < 0 || glyph >= kGlyphCount) glyph = 0;  // outside the fonts: a blank
      x += draw_glyph(font, glyph, x, y, first, last);
    }
    // Eight zero bytes end the list for render; the next append writes its dots over them.
    const uint32_t end = std::min(list_end_ + kParticleTerminator, layout_.particles.end);
    for (uint32_t at = list_end_; at < end; ++at) file_[at] = 0;
  }
  counts_[size_t(object_count_)] = building_count_;
  ++object_count_;
}

// Makes the glyph's particles at (x, y); returns how far the text advances.
int ParticleText::draw_glyph(Glyphs font, int glyph, int x, int y, uint8_t first, uint8_t last) {
  uint8_t colour = first;
  switch (font) {
    case Glyphs::kLarge:
    case Glyphs::kSmall: {
      const bool large = font == Glyphs::kLarge;
      const int size = large ? 7 : 5;
      // Glyph g's bitmap starts g glyph sizes into its font: 'A', glyph 21h, lies at byte 264 of
      // the large font.
      const uint8_t* rows = file_ + (large ? layout_.large_font.start + glyph * kLargeGlyphBytes
                                           : layout_.small_font.start + glyph * kSmallGlyphBytes);
      for (int col = 0; col < size; ++col)
        for (int row = 0; row < size; ++row)
          if (rows[row] & (0x80 >> col)) emit(x + 2 * col, y + 2 * row, &colour, first, last);
      return large ? 16 : 12;
    }
    case Glyphs::kNarrow: {
      const uint8_t* rows = file_ + layout_.narrow_font.start + glyph * kNarrowGlyphBytes;
      // The narrow font is proportional: a glyph ends at its first column without a dot, and the
      // blank is widened by 2. Dots in columns 0 to 2 only give an advance of 8; the blank
      // advances 4.
      const int blank = glyph == 0 ? 2 : 0;
      x += blank;
      for (int col = 0; col < 7; ++col) {
        bool dotted = false;
        for (int row = 0; row < 4; ++row) {
          if (rows[row] & (0x80 >> col)) {
            emit(x + 2 * col, y + 2 * row, &colour, first, last);
            dotted = true;
          }
        }
        if (!dotted) return blank + 2 * (col + 1);
      }
      return blank + 14;
    }
  }
  return 0;
}

void ParticleText::emit(int x, int y, uint8_t* colour, uint8_t first, uint8_t last) {
  // A full area keeps room for the terminator; further dots are not made.
  if (list_end_ + kParticleSize + kParticleTerminator > layout_.particles.end) return;
  set_word(list_end_, uint16_t(y * kScreenWidth + x));
  file_[list_end_ + 2] = *colour;
  file_[list_end_ + 3] = 0;
  list_end_ += kParticleSize;
  ++building_count_;
  *colour = next_colour(*colour, first, last);
}

// --- Frames -----------------------------------------------------------------------------------

void ParticleText::update_and_draw_particles() {
  uint32_t at = layout_.particles.start;
  for (int object = 0; object < object_count_; ++object) {
    move_object(object, at);
    at += kParticleSize * counts_[size_t(object)];
  }
  render();
}

void ParticleText::move_object(int object, uint32_t at) {
  const uint16_t state = states_[size_t(object)];
  if (state != kExplode && state != kRise) return;
  for (uint16_t k = 0; k < counts_[size_t(object)]; ++k, at += kParticleSize) {
    const uint16_t position = word(at);
    if (position == kDeadParticle) continue;
    int x = position % kScreenWidth;
    int y = position / kScreenWidth;
    bool dies;
    if (state == kExplode) {
      // Particle 2 at (100, 50) steps by (4, -8) to (104, 42).
      x += kExplodeSteps[k % kExplodeSteps.size()].dx;
      y += kExplodeSteps[k % kExplodeSteps.size()].dy;
      dies = x < clip_.left || x > clip_.right || y < clip_.top || y > clip_.bottom;
    } else {
      // A dot at y 9 rises to 5, at or above top 7, and dies.
      y -= kRiseRows;
      dies = y <= clip_.top;
    }
    if (dies) {
      // The record stays in place, so counts_ and the slices of later objects do not shift.
      set_word(at, kDeadParticle);
      set_word(at + 2, kDeadParticle);
    } else {
      set_word(at, uint16_t(y * kScreenWidth + x));
    }
  }
}

void ParticleText::render() {
  const uint16_t page = video_.draw_page();
  // This page's erase list holds the dots drawn into it the last time it was the draw page.
  const IntroRange erase = page == kPage0 ? layout_.erase0 : layout_.erase1;

  // Each 3-byte entry is an offset word and a map-mask byte; the list ends at a zero offset word
  // or at the area's end, and the lattice colour is written back over each dot.
  for (uint32_t at = erase.start; at + kEraseEntrySize <= erase.end && word(at) != 0;
       at += kEraseEntrySize) {
    video_.set_map_mask(file_[at + 2]);
    m_.poke(kVideoSegment, uint16_t(page + word(at)), kLatticeColour);
  }

  uint32_t entry = erase.start;
  // Keeps room for the 6-byte terminator; a dot drawn but not recorded is never erased through
  // this list.
  const uint32_t entries_end = erase.end - kEraseTerminator;
  for (uint32_t at = layout_.particles.start;
       at + kParticleSize <= layout_.particles.end && word(at) != kListEnd; at += kParticleSize) {
    const uint16_t position = word(at);
    if (position == kDeadParticle) continue;
    // Four pixels share each byte offset, one per plane: position 1003 gives offset 250 and plane
    // mask 8, recorded as 88h.
    const uint16_t offset = position / 4;
    const uint8_t plane = uint8_t(1 << (position % 4));
    video_.set_map_mask(plane);
    m_.poke(kVideoSegment, uint16_t(page + offset), file_[at + 2]);
    if (entry + kEraseEntrySize > entries_end) continue;  // full: not recorded
    set_word(entry, offset);
    file_[entry + 2] = uint8_t(plane | plane << 4);
    entry += kEraseEntrySize;
  }
  for (uint32_t at = entry; at < entry + kEraseTerminator; ++at) file_[at] = 0;
  video_.set_map_mask(kAllPlanes);
}

void ParticleText::play_leave_animation() {
  bool released = false;
  for (int frame = 0; frame < kLeaveAnimationFrames; ++frame) {
    video_.flip_page(0);
    update_and_draw_particles();
    const uint8_t code = last_scan_code_;
    if (!released) {
      // Ends early only once the key held from the choice is released and a new key is pressed.
      released = code >= 0x80;
    } else if (code < 0x80) {
      break;
    }
  }
  clear_particles();
}

void ParticleText::clear_particles() {
  // Steps word by word, so both words of each record become 1, until a zero word ends the list.
  for (uint32_t at = layout_.particles.start; at + 2 <= layout_.particles.end && word(at) != 0;
       at += 2)
    set_word(at, kDeadParticle);
  // With nothing live, each frame only erases its page's recorded dots and records none, clearing
  // what both pages showed.
  for (int frame = 0; frame < 3; ++frame) {
    video_.flip_page(0);
    update_and_draw_particles();
  }
}

}  // namespace setup
