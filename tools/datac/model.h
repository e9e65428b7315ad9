// Everything one data description defines, after its drawing has been carried out.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "canvas.h"
#include "pixel_list.h"
#include "sprite_codec.h"

namespace datac {

constexpr int kPictureWidth = 320;
constexpr int kPictureHeight = 400;
constexpr int kSpeakerEffects = 25;

struct ColourRange {
  int first = 0;
  int last = -1;
  bool contains(int c) const { return c >= first && c <= last; }
};

bool in_any(const std::vector<ColourRange>& ranges, int c);

struct Sprite {
  std::string name;
  SpriteForm form = SpriteForm::kPlanar;
  int x = 0, y = 0;
  Canvas image;
  bool same = false;  // must equal the finished picture at its place
  std::string where;
};

struct Lamp {
  int number = 0;
  std::string image_a, image_b;
  Point at;
  Point size{0, 0};    // width and height the images must have; 0 = not stated
  bool panel = false;  // deliberately placed on the score panel (y 4 or less)
  std::string where;
};

struct PixelList {
  std::string name;
  Half half = Half::kLower;
  std::vector<Point> points;
  int written_shift = 0;  // bytes the program adds to every offset when it writes the list
  std::string where;
};

struct PointerList {
  std::string name;
  bool of_sprites = true;          // else of pixel lists
  std::vector<std::string> items;  // "null" for an empty sprite slot
};

struct NumberArray {
  enum class Type { kU8, kU16, kI16 };
  std::string name;
  Type type = Type::kU8;
  std::vector<int> values;
};

struct SpeakerList {
  int effect = 0;
  std::vector<int> divisors;
  int runs_into = -1;  // effect whose list follows in storage, -1 when ended by 0xFFFF
  std::string where;
};

// A number the rules use (an effect they post, a lamp they set), named in the description.
struct NamedNumber {
  std::string name;
  int number = 0;
  std::string where;
};

struct NamedBytes {
  std::string name;
  std::vector<uint8_t> bytes;
};

struct LevelBands {
  bool declared = false;
  std::string where;
  std::vector<ColourRange> solid, kicker, overlay, trigger;
};

struct Feature {
  enum class Kind { kAt, kFill, kLine, kBounds };
  std::string name;
  int colour = 0;
  Kind kind = Kind::kAt;
  std::vector<Point> points;  // at: the pixels; fill, line, bounds: two corners or ends
  int count = -1;             // pixels of the colour in the feature's area, -1 unchecked
  bool open = false;          // the colour may also occur outside its features
  std::string where;
};

struct Confine {
  ColourRange range;
  std::vector<std::pair<Point, Point>> rects;
  std::string where;
};

struct RangeRule {
  ColourRange range;
  std::string where;
};

struct WallCheck {
  int level = 0;  // 0 table, 1 ramp
  std::string where;
};

// One part of a table's tune, as the launcher's tune parts (resident/tune_parts.h) make it.
struct TuneVoice {
  std::string role;            // lead, bass or drums: the voice and its defaults
  std::string waveform;        // the launcher::Waveform enumerator; drums have none
  std::optional<float> level;  // none: the role's own
  int vibrato_cents = 0, vibrato_hz = 0;
  bool plucked = false;
  std::string notes;  // the note words joined by single blanks
  uint64_t steps = 0;
  std::string where;
};

// A sound a table makes its own; a field left 0 keeps the themed value.
struct SoundSignature {
  int effect = 0;
  bool noise = false;
  int start_hz = 0, end_hz = 0, length_ms = 0, decay_ms = 0, release_ms = 0;
  int sustain = 0, grit = 0, vibrato_cents = 0, vibrato_hz = 0;
};

struct SoundTheme {
  std::string tone, accent;  // launcher::Waveform enumerators
  int tone_duty = 128, accent_duty = 128;
  double pitch = 1, sweep = 1, length = 1;
  int grit = 0, vibrato_cents = 0, vibrato_hz = 0;
  std::array<int, 4> chord{};
};

// A table's music for the launcher's driver: its tune and the theme of its sound effects.
struct Music {
  std::string first_where;  // empty: the description states no music
  std::string title;
  int step_ms = 0;
  std::string tune_where;
  std::vector<TuneVoice> parts;  // lead, bass, drums
  std::optional<SoundTheme> theme;
  std::vector<SoundSignature> signatures;
  std::vector<int> order;  // the role of each effect; empty: the roles' own order
  std::string order_where;
};

// A table's part of the PlayerBlock, after the engine's head (score and LampTable).
struct PlayerField {
  enum class Kind { kByte, kWord, kLong, kBytes };
  Kind kind = Kind::kByte;
  std::string name;
  int at = 0;
  int size = 1;           // bytes it takes
  int first = 0;          // bytes: the index of the byte at `at`
  bool reversed = false;  // bytes: the index counts down from the last byte
};

struct PlayerLayout {
  int block_size = 0;  // 0: the description has no layout
  int lamps = 0;
  std::vector<PlayerField> fields;
};

struct Model {
  // Palette and colour names.
  std::map<std::string, int> colour_names;
  std::vector<std::string> colour_order;
  std::array<std::array<uint8_t, 3>, 256> palette{};
  bool has_palette = false;

  bool has_picture = false;
  Canvas picture;
  std::map<std::string, Canvas> snapshots;

  std::vector<Sprite> sprites;
  std::map<std::string, size_t> sprite_index;
  int sprite_lamps = 0;
  std::vector<Lamp> lamps;

  std::vector<PixelList> pixel_lists;
  std::map<std::string, size_t> pixel_list_index;
  std::vector<PointerList> pointer_lists;
  std::vector<NumberArray> arrays;
  std::vector<NamedBytes> byte_blocks;  // fonts and palette-flipper lists
  std::vector<SpeakerList> speaker;
  std::vector<NamedNumber> sound_names;
  std::vector<NamedNumber> lamp_names;
  std::vector<NamedNumber> trigger_names;  // of the features in trigger colours, when parsed
  Music music;
  PlayerLayout player;

  // Checks.
  LevelBands bands[2];
  ColourRange flipper_art{211, 230};
  int flipper_art_cleared_to = 42;
  std::vector<RangeRule> allowed;
  std::vector<Feature> features;
  std::vector<Confine> confines;
  std::vector<RangeRule> forbidden;
  std::vector<WallCheck> wall_checks;

  const Sprite* find_sprite(const std::string& name) const {
    auto it = sprite_index.find(name);
    return it == sprite_index.end() ? nullptr : &sprites[it->second];
  }
};

}  // namespace datac
