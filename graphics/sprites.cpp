/*
 * Draws sprites into the two video pages and keeps one stack of saved rectangles per page so that
 * moving sprites can be erased. Sprite bytes are parsed by the read_*_sprite helpers. Each sprite
 * is placed with row_offset from a page base: 0 for the panel, drawn_page_base for the page being
 * drawn, or each of kPageBases for both pages. It is then written by blit_planar or blit_linear.
 * push_record copies the rectangle under a sprite onto a page's stack, and restore_backgrounds
 * writes the drawn page's records back newest first and then empties that stack, so a frame
 * restores first and saves before each moving sprite.
 */
#include "graphics/sprites.h"

#include <algorithm>
#include <array>

#include "graphics/blit.h"
#include "graphics/sprite_format.h"
#include "graphics/vga_access.h"

namespace gfx {
namespace {

constexpr int kPanelSpriteMaxY = 4;  // sprites at y 0-4 go to the panel rows
constexpr int kBallClipRow = 383;    // from here the ball loses its last rows
constexpr int kBallWidth = 15;
constexpr int kBallHeight = 14;
// Index 0 is kPageA and index 1 is kPageB, the same numbering stack_of_page gives to the
// background stacks.
constexpr std::array<uint16_t, 2> kPageBases = {kPageA, kPageB};

// Only y has an upper bound; x is checked for sign alone.
bool on_screen(int x, int y) { return x >= 0 && y >= 0 && y < kScreenRows; }

bool within(const SpriteBox& box, const SpriteLimit& limit) {
  return box.bytes_per_plane <= limit.bytes_per_plane && box.rows <= limit.rows;
}

// Any base other than kPageB maps to stack 0, including the panel base 0.
int stack_of_page(uint16_t base) { return base == kPageB ? 1 : 0; }

// Rows of a sprite at page row y that stay inside the page.
int rows_inside_page(int y, int rows) { return std::min(rows, kPageRows - y); }

// Low byte first, the order get_word reads back.
void put_word(uint8_t* at, uint16_t v) {
  at[0] = uint8_t(v);
  at[1] = uint8_t(v >> 8);
}

uint16_t get_word(const uint8_t* at) { return uint16_t(at[0] | at[1] << 8); }

// A record is a 6-byte header (page offset, bytes per plane, rows) followed by rows x 4 planes x
// bytes of saved pixels. ends[i] is where record i starts, and ends[count] is the first free byte.
// On any refusal the stack is left unchanged.
bool push_record(pc::Machine& m, Graphics& g, int page, int x, int y, int width, int rows) {
  // y is rejected at kPageRows before it is used to index row_table.
  if (y >= kPageRows || !on_screen(x, y) || width <= 0) return false;
  rows = rows_inside_page(y, rows);
  if (rows <= 0) return false;
  BackgroundStack& st = g.backgrounds[page];
  // Counts the planar byte columns touched by pixels x to x + width - 1. For example, x 101 and
  // width 15 give 119 / 4 - 101 / 4 = 29 - 25 = 4 bytes, so 14 rows need 6 + 14 * 4 * 4 = 230
  // bytes.
  const int bytes = (x + width + 3) / 4 - x / 4;
  const std::size_t size = 6 + std::size_t(rows) * 4 * bytes;
  const std::size_t start = st.ends[st.count];
  if (st.count >= BackgroundStack::kMaxRecords || start + size > BackgroundStack::kAreaBytes)
    return false;

  uint8_t* out = st.area.data() + start;
  // The offset is stored relative to the page base, and the restore adds the page base back.
  const uint16_t offset = uint16_t(g.row_table[y] + x / 4);
  put_word(out, offset);
  put_word(out + 2, uint16_t(bytes));
  put_word(out + 4, uint16_t(rows));
  read_planar_rows(m, uint16_t(kPageBases[page] + offset), out + 6, bytes, rows);
  // Pre-increment: the new record's end becomes the start of the next record.
  st.ends[++st.count] = uint16_t(start + size);
  return true;
}

void draw_planar_in_page(pc::Machine& m, const Graphics& g, uint16_t base, const PlanarSprite& s,
                         int y, int rows) {
  blit_planar(m, row_offset(g, base, s.box.x, y), s, s.box.bytes_per_plane, rows);
}

}  // namespace

void blit_sprite(pc::Machine& m, const Graphics& g, SpriteBytes sprite) {
  const auto s = read_planar_sprite(sprite);
  if (!s || !on_screen(s->box.x, s->box.y)) return;
  const SpriteLimit& cap = g.table->blit_cap;
  // Sprites at y 0-4 use base 0, the absolute panel rows, instead of the drawn page.
  const uint16_t base = s->box.y <= kPanelSpriteMaxY ? 0 : drawn_page_base(g);
  // Oversized art is cut to the table's blit_cap rather than refused.
  blit_planar(m, row_offset(g, base, s->box.x, s->box.y), *s,
              std::min(s->box.bytes_per_plane, cap.bytes_per_plane),
              std::min(s->box.rows, cap.rows));
}

void draw_plunger(pc::Machine& m, const Graphics& g, int y) {
  const auto s = read_planar_sprite(g.table->art.plunger);
  if (!s || !within(s->box, g.table->plunger_limit) || !on_screen(s->box.x, y)) return;
  const int rows = rows_inside_page(y, s->box.rows);
  // The plunger is drawn into both pages, so it stays visible whichever page is shown after a
  // flip.
  for (uint16_t base : kPageBases) draw_planar_in_page(m, g, base, *s, y, rows);
}

void draw_pause_banner(pc::Machine& m, const Graphics& g) {
  const auto s = read_linear_sprite(g.table->art.pause_banner);
  if (s && on_screen(s->x, s->y))
    blit_linear(m, row_offset(g, 0, s->x, s->y), s->x % 4, *s, s->height, false);
  // Runs even when the banner could not be read or placed.
  end_with_table_interrupts(m, g);
}

void draw_flipper_sprite(pc::Machine& m, const Graphics& g, int frame) {
  const GraphicsTable& t = *g.table;
  // With 8 frames, frame 12 becomes 7 and -1 becomes 0. A count of 0 or less clamps every frame to
  // 0.
  frame = std::clamp(frame, 0, std::max(0, t.flipper_frame_count - 1));
  // The clamp follows the table's count, so the art list can still be shorter than that count.
  if (std::size_t(frame) >= t.art.flipper_frames.size()) return;
  const auto s = read_planar_sprite(t.art.flipper_frames[frame]);
  if (!s || !within(s->box, t.flipper_limit) || !on_screen(s->box.x, s->box.y)) return;
  draw_planar_in_page(m, g, drawn_page_base(g), *s, s->box.y, s->box.rows);
}

void draw_ball_sprite(pc::Machine& m, const Graphics& g, int x, int y, SpriteBytes sprite) {
  auto s = read_short_sprite(sprite);
  // With ball_fixed_size the size header is ignored and the pixels are read as 15 x 14 starting
  // after 4 bytes. Art shorter than 4 + 210 bytes draws nothing.
  if (g.table->ball_fixed_size) {
    s = sprite.size() >= 4 + kBallWidth * kBallHeight
            ? std::optional<LinearSprite>({0, 0, kBallWidth, kBallHeight, sprite.data() + 4})
            : std::nullopt;
  }
  if (!s || !on_screen(x, y)) return;
  int rows = s->height;
  // For example, y 390 keeps 14 - 7 = 7 rows. From y 397 no row is left, and nothing is drawn.
  if (y >= kBallClipRow) rows -= y - kBallClipRow;
  if (rows <= 0) return;
  // x % 4 is the plane of the first pixel; true makes colour 0 transparent.
  blit_linear(m, row_offset(g, drawn_page_base(g), x, y), x % 4, *s, rows, true);
}

void draw_linear_sprite_both_pages(pc::Machine& m, const Graphics& g, SpriteBytes sprite) {
  const auto s = read_linear_sprite(sprite);
  if (!s || !on_screen(s->x, s->y)) return;
  const int rows = rows_inside_page(s->y, s->height);
  for (uint16_t base : kPageBases)
    blit_linear(m, row_offset(g, base, s->x, s->y), s->x % 4, *s, rows, false);
}

bool save_background(pc::Machine& m, Graphics& g, int x, int y, int width, int rows) {
  // Only the drawn page's stack is used, so the record is undone at that page's next restore.
  return push_record(m, g, stack_of_page(drawn_page_base(g)), x, y, width, rows);
}

void restore_backgrounds(pc::Machine& m, Graphics& g) {
  const uint16_t base = drawn_page_base(g);
  BackgroundStack& st = g.backgrounds[stack_of_page(base)];
  // Newest first, because overlapping saves can capture an earlier sprite's pixels. The older
  // record is written last and puts the true background back.
  for (int rec = st.count - 1; rec >= 0; --rec) {
    const uint8_t* in = st.area.data() + st.ends[rec];
    const int bytes = get_word(in + 2);
    write_planar_rows(m, uint16_t(base + get_word(in)), in + 6, bytes, bytes, get_word(in + 4));
  }
  st.count = 0;
  // The map mask is set back to all four planes after the plane-by-plane writes.
  set_map_mask(m, kAllPlanes);
}

void draw_locked_ball(pc::Machine& m, Graphics& g, int x, int y) {
  const auto s = read_linear_sprite(g.table->art.locked_ball);
  if (s && on_screen(x, y) && y < kPageRows) {
    // A record goes on both stacks before drawing, so each page erases the image at its own next
    // restore. A refused push is not reported.
    for (int page = 0; page < 2; ++page) push_record(m, g, page, x, y, s->width, s->height);
    const int rows = rows_inside_page(y, s->height);
    for (uint16_t base : kPageBases)
      blit_linear(m, row_offset(g, base, x, y), x % 4, *s, rows, false);
  }
  // Runs whether or not the image was drawn.
  end_with_table_interrupts(m, g);
}

}  // namespace gfx
