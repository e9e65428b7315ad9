// The note text of a tune's parts, read alike by the music driver and by the data compiler,
// which checks every table's tune when the table is built.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace launcher {

// The MIDI number of a pitch such as "C4", "F#3" or "Bb2" ("A4" is 69); -1 when the text names
// no pitch.
constexpr int midi_number(std::string_view pitch) {
  constexpr int kSemitone[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (pitch.size() < 2 || pitch[0] < 'A' || pitch[0] > 'G') return -1;
  int semitone = kSemitone[pitch[0] - 'A'];
  size_t i = 1;
  if (pitch[i] == '#' || pitch[i] == 'b') semitone += pitch[i++] == '#' ? 1 : -1;
  if (i + 1 != pitch.size() || pitch[i] < '0' || pitch[i] > '8') return -1;
  return 12 * (pitch[i] - '0' + 1) + semitone;
}

// One note of a part: a pitch or "-" for a rest, optionally followed by ":n" for n steps.
struct NoteToken {
  int midi = -1;  // -1: a rest
  uint32_t steps = 1;
};

// The note a token writes; none for a token that is no note.
constexpr std::optional<NoteToken> read_note(std::string_view token) {
  NoteToken note;
  std::string_view pitch = token;
  if (const size_t colon = token.find(':'); colon != std::string_view::npos) {
    pitch = token.substr(0, colon);
    const std::string_view count = token.substr(colon + 1);
    uint64_t steps = 0;
    for (const char c : count) {
      if (c < '0' || c > '9') return std::nullopt;
      steps = steps * 10 + uint64_t(c - '0');
      if (steps > UINT32_MAX) return std::nullopt;
    }
    if (steps == 0) return std::nullopt;
    note.steps = uint32_t(steps);
  }
  if (pitch != "-") {
    note.midi = midi_number(pitch);
    if (note.midi < 0) return std::nullopt;
  }
  return note;
}

// Calls `each` with every token of a part's text in turn; tokens are separated by blanks and
// "|", which marks a bar, is skipped.
template <class Each>
constexpr void for_each_note_token(std::string_view text, Each each) {
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && text[i] == ' ') ++i;
    const size_t start = i;
    while (i < text.size() && text[i] != ' ') ++i;
    if (i > start && text.substr(start, i - start) != "|") each(text.substr(start, i - start));
  }
}

}  // namespace launcher
