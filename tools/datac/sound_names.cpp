/*
 * Checks `sound <name> <effect>` statements, records them in the model and turns them into header
 * constants. run_sound_statement runs once per statement. finish_sound_names runs once every
 * speaker list is known. sound_code emits one constant per sound in statement order.
 */
#include "sound_names.h"

#include <cctype>
#include <stdexcept>

namespace datac {
namespace {

// Lower-case words joined by single '_', the first starting with a letter: every such name makes
// an identifier that no keyword can be (two that make the same one, as a_1 and a1, meet the
// parser's check of names used twice).
bool is_sound_name(const std::string& s) {
  // Refuses names such as 1top, top__lane and top_: the first character must be a lower-case
  // letter, no two '_' may meet, and the name may not end in '_'.
  if (s.empty() || !std::islower(static_cast<unsigned char>(s[0]))) return false;
  char before = '_';
  for (const char c : s) {
    if (c == '_' && before == '_') return false;
    if (c != '_' && !std::islower(static_cast<unsigned char>(c)) && !std::isdigit(static_cast<unsigned char>(c)))
      return false;
    before = c;
  }
  return before != '_';
}

std::string sound_constant(const std::string& name) {
  // Each '_' is dropped and the next character upper-cased: top_lane gives kTopLaneSound, and both
  // a_1 and a1 give kA1Sound.
  std::string out = "k";
  bool word_start = true;
  for (const char c : name) {
    if (c == '_') {
      word_start = true;
      continue;
    }
    out += word_start ? char(std::toupper(static_cast<unsigned char>(c))) : c;
    word_start = false;
  }
  return out + "Sound";
}

}  // namespace

void run_sound_statement(const std::vector<std::string>& w, const std::string& where, Model& model,
                         const WordReader& read) {
  if (w.size() != 3) read.fail("expected: sound <name> <effect>");
  if (!is_sound_name(w[1])) read.fail("sound '" + w[1] + "': a name is lower-case words joined by '_' (top_lane)");
  for (const SoundName& s : model.sound_names)
    if (s.name == w[1]) read.fail("sound '" + w[1] + "' is named twice (first at " + s.where + ")");
  const int effect = read.number(w[2]);
  if (effect < 0 || effect >= kSpeakerEffects) read.fail("sound '" + w[1] + "': effects are 0-24");
  // Claimed under the constant's name rather than the sound's, since a_1 and a1 differ as sound
  // names but make the same constant.
  read.claim(sound_constant(w[1]));
  model.sound_names.push_back({w[1], effect, where});
}

void finish_sound_names(const Model& model) {
  for (const SoundName& s : model.sound_names) {
    bool listed = false;
    // A sound passes when at least one speaker list has its effect number; the name plays no part
    // in the match.
    for (const SpeakerList& l : model.speaker) listed |= l.effect == s.effect;
    if (!listed)
      throw std::runtime_error(s.where + ": sound '" + s.name + "' names effect " + std::to_string(s.effect) +
                               ", which has no speaker list");
  }
}

std::string sound_code(const Model& model) {
  // With no sounds the header gains nothing, not even the comment line.
  if (model.sound_names.empty()) return {};
  std::string out = "\n// The sound effects the rules post, by their use.\n";
  for (const SoundName& s : model.sound_names)
    out += "inline constexpr uint8_t " + sound_constant(s.name) + " = " + std::to_string(s.effect) + ";\n";
  return out;
}

}  // namespace datac
