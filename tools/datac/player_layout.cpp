/*
 * Reads the player_block and field statements into a PlayerLayout and writes that layout out as
 * C++ source text. player_block must come first, because it fixes the block size and lamp count
 * that every later field is checked against. Each field is checked against the engine's head, the
 * block's end and every field already placed, and only then appended. player_class walks the
 * fields in the order they were given and emits one accessor for each, or two for a bytes field.
 */
#include "player_layout.h"

#include <cstdint>
#include <map>
#include <sstream>

#include "engine/state.h"

namespace datac {
namespace {

using Words = std::vector<std::string>;
using Kind = PlayerField::Kind;

// The first byte after the score and the LampTable (its counter, the lamps, the end marker).
int head_end(int lamps) { return engine::kLampTableAt + lamps + 2; }

// Gives an inclusive byte range for messages, so a 4-byte field at 10 reads "10-13".
std::string bytes_of(const PlayerField& f) {
  return std::to_string(f.at) + "-" + std::to_string(int64_t(f.at) + f.size - 1);
}

void block(const Words& w, PlayerLayout& layout, const WordReader& read) {
  if (w.size() != 4 || w[2] != "lamps") read.fail("expected: player_block <size> lamps <count>");
  // A block_size of 0 marks that no player_block has been read yet, so a second one is refused.
  if (layout.block_size) read.fail("'player_block' is given twice");
  const int size = read.number(w[1]), lamps = read.number(w[3]);
  if (lamps < 1 || lamps > kMaxLamps) read.fail("a LampTable has 1-255 lamps");
  // Example: with 3 lamps the smallest block is kLampTableAt + 5 bytes, which holds the head and
  // nothing more.
  if (size < head_end(lamps) || size > engine::kMaxPlayerBlock)
    read.fail("a block with " + std::to_string(lamps) + " lamps is " +
              std::to_string(head_end(lamps)) + "-" + std::to_string(engine::kMaxPlayerBlock) +
              " bytes");
  layout.block_size = size;
  layout.lamps = lamps;
}

// field byte|word|long <name> <at>, or field bytes <n> <name> <at> [first <i>] [reversed]
void field(const Words& w, PlayerLayout& layout, const WordReader& read) {
  static const std::map<std::string, Kind> kKinds = {
      {"byte", Kind::kByte}, {"word", Kind::kWord}, {"long", Kind::kLong}, {"bytes", Kind::kBytes}};
  const char* form =
      "field byte|word|long <name> <at> / field bytes <n> <name> <at> [first <i>] [reversed]";
  if (w.size() < 4) read.fail(std::string("expected: ") + form);
  // head_end and the block's end both come from the block statement, so fields cannot be checked
  // before it.
  if (!layout.block_size) read.fail("'field' before 'player_block'");
  auto kind = kKinds.find(w[1]);
  if (kind == kKinds.end())
    read.fail("field kind '" + w[1] + "' is not byte, word, long or bytes <n>");
  PlayerField f;
  f.kind = kind->second;
  size_t next = 2;
  if (f.kind == Kind::kBytes) {
    f.size = read.number(w[next++]);
    if (f.size < 1 || f.size > layout.block_size)
      read.fail("'bytes' takes 1-" + std::to_string(layout.block_size));
  } else {
    f.size = f.kind == Kind::kByte ? 1 : f.kind == Kind::kWord ? 2 : 4;
  }
  if (w.size() < next + 2) read.fail(std::string("expected: ") + form);
  f.name = w[next++];
  f.at = read.number(w[next++]);
  // Words after the position are options and are accepted only for a bytes field; first takes the
  // word after it as its number.
  for (; next < w.size(); ++next) {
    if (f.kind != Kind::kBytes) read.fail("'" + w[next] + "' stands only after a 'bytes' field");
    if (w[next] == "reversed") f.reversed = true;
    else if (w[next] == "first" && next + 1 < w.size()) f.first = read.number(w[++next]);
    else read.fail("unexpected '" + w[next] + "'");
  }
  if (f.first < 0 || f.first > 255) read.fail("'first' takes 0-255");
  read.claim(f.name);
  if (f.at < head_end(layout.lamps))
    read.fail("field '" + f.name + "' at " + std::to_string(f.at) +
              " lies in the engine's head (bytes 0-" + std::to_string(head_end(layout.lamps) - 1) +
              ")");
  // A field must end by the block's last byte: in a 64-byte block, a 4-byte field at 60 fits and
  // one at 61 does not.
  if (f.at > layout.block_size - f.size)
    read.fail("field '" + f.name + "' (bytes " + bytes_of(f) + ") ends outside the block of " +
              std::to_string(layout.block_size) + " bytes");
  // Half-open ranges overlap when each starts before the other ends: bytes 10-13 and 12-13 clash,
  // while 10-13 and 14-15 do not.
  for (const PlayerField& o : layout.fields)
    if (f.at < o.at + o.size && o.at < f.at + f.size)
      read.fail("field '" + f.name + "' (bytes " + bytes_of(f) + ") overlaps '" + o.name +
                "' (bytes " + bytes_of(o) + ")");
  layout.fields.push_back(f);
}

// The byte of index i of a bytes field, as C++.
std::string element(const PlayerField& f) {
  // Index first maps to the last byte when reversed and to the first byte otherwise: with at 20,
  // size 4 and first 1, this gives b_[24 - i], so i = 1 reads byte 23 and i = 4 reads byte 20.
  if (f.reversed) return "b_[" + std::to_string(f.at + f.size - 1 + f.first) + " - i]";
  return "b_[" + std::to_string(f.at - f.first) + " + i]";
}

}  // namespace

bool is_player_statement(const std::string& keyword) {
  return keyword == "player_block" || keyword == "field";
}

void run_player_statement(const Words& w, PlayerLayout& layout, const WordReader& read) {
  // Any keyword other than player_block goes to field, so callers check is_player_statement first.
  if (w[0] == "player_block") block(w, layout, read);
  else field(w, layout, read);
}

std::string player_class(const PlayerLayout& layout, const std::string& table) {
  std::ostringstream h;
  h << "\n// The PlayerBlock's size and the lamps of its LampTable.\n"
       "inline constexpr int kPlayerBlockSize = "
    << layout.block_size
    << ";\n"
       "inline constexpr int kLamps = "
    << layout.lamps
    << ";\n"
       "\n// "
    << table << "'s fields of the live PlayerBlock, after the engine's head (bytes 0-"
    << head_end(layout.lamps) - 1
    << ").\n"
       "class Player : public engine::PlayerFields {\n public:\n  using "
       "PlayerFields::PlayerFields;\n\n";
  // Accessors come out in the fields' declaration order, each reading b_ at the field's fixed
  // position.
  for (const PlayerField& f : layout.fields) {
    const std::string at = std::to_string(f.at);
    switch (f.kind) {
      case Kind::kByte:
        h << "  constexpr uint8_t& " << f.name << "() { return b_[" << at << "]; }\n";
        break;
      case Kind::kWord:
      case Kind::kLong: {
        const std::string type = f.kind == Kind::kWord ? "engine::Word" : "engine::Long";
        h << "  constexpr " << type << ' ' << f.name << "() { return " << type << "(b_ + " << at
          << "); }\n";
        break;
      }
      case Kind::kBytes:
        // A bytes field gets a fixed-size span over all its bytes, plus an indexed accessor built
        // through element.
        h << "  constexpr std::span<uint8_t, " << f.size << "> " << f.name << "() { return bytes<"
          << f.size << ">(" << at << "); }\n"
          << "  constexpr uint8_t& " << f.name << "(int i) { return " << element(f) << "; }\n";
        break;
    }
  }
  h << "};\n";
  return h.str();
}

}  // namespace datac
