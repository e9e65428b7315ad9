#include "named_numbers.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "player_layout.h"

namespace datac {
namespace {

struct Kind {
  const char* keyword;
  const char* form;
  const char* what;    // the numbers' plural in messages
  const char* suffix;  // of the constant
  const char* type;
  const char* heading;
  std::vector<NamedNumber> Model::*names;
  int (*last)(const Model&);
};

const Kind kKinds[] = {
    {"sound", "sound <name> <effect>", "effects", "Sound", "uint8_t",
     "The sound effects the rules post, by their use.", &Model::sound_names,
     [](const Model&) { return kSpeakerEffects - 1; }},
    // 0 too: a base the rules add a step to may stand just below lamp 1. The LampTable's count
    // is the layout's where the description has one; a table's data is compiled without it.
    {"lamp_name", "lamp_name <name> <lamp>", "lamps", "Lamp", "int",
     "The lamps the rules set, by their use.", &Model::lamp_names,
     [](const Model& m) { return m.player.block_size ? m.player.lamps : kMaxLamps; }},
    // Named by the checks' `feature` lines, not by a statement of its own.
    {"feature", "", "colours", "Trigger", "uint8_t",
     "The trigger colours the rules dispatch on, by their feature.", &Model::trigger_names,
     [](const Model&) { return 255; }},
};
const Kind& kTriggerKind = kKinds[2];

const Kind* kind_of(const std::string& keyword) {
  for (const Kind& k : kKinds)
    if (keyword == k.keyword && &k != &kTriggerKind) return &k;
  return nullptr;
}

// A trigger of some level that is a wall or a kicker of none: a colour the rules dispatch on.
bool is_trigger_colour(const Model& model, int colour) {
  bool trigger = false;
  for (const LevelBands& b : model.bands) {
    if (in_any(b.solid, colour) || in_any(b.kicker, colour)) return false;
    trigger |= in_any(b.trigger, colour);
  }
  return trigger;
}

// Lower-case words joined by single '_', the first starting with a letter: every such name makes
// an identifier that no keyword can be (two that make the same one, as a_1 and a1, meet the
// parser's check of names used twice).
bool is_name(const std::string& s) {
  if (s.empty() || !std::islower(static_cast<unsigned char>(s[0]))) return false;
  char before = '_';
  for (const char c : s) {
    if (c == '_' && before == '_') return false;
    if (c != '_' && !std::islower(static_cast<unsigned char>(c)) &&
        !std::isdigit(static_cast<unsigned char>(c)))
      return false;
    before = c;
  }
  return before != '_';
}

std::string camel(const std::string& words) {
  std::string out;
  bool word_start = true;
  for (const char c : words) {
    if (c == '_') {
      word_start = true;
      continue;
    }
    out += word_start ? char(std::toupper(static_cast<unsigned char>(c))) : c;
    word_start = false;
  }
  return out;
}

// A last word "below" or "base" marks a number the rules add to and follows the suffix, as the
// rules have long named them: ladder_below gives kLadderLampBelow.
std::string constant(const Kind& kind, const std::string& name) {
  for (const std::string last : {"_below", "_base"})
    if (name.size() > last.size() &&
        name.compare(name.size() - last.size(), last.size(), last) == 0)
      return "k" + camel(name.substr(0, name.size() - last.size())) + kind.suffix + camel(last);
  return "k" + camel(name) + kind.suffix;
}

}  // namespace

bool is_named_number_statement(const std::string& keyword) { return kind_of(keyword) != nullptr; }

void run_named_number_statement(const std::vector<std::string>& w, const std::string& where,
                                Model& model, const WordReader& read) {
  const Kind& kind = *kind_of(w[0]);
  const std::string said = w[0] + " '" + (w.size() > 1 ? w[1] : "") + "'";
  if (w.size() != 3) read.fail(std::string("expected: ") + kind.form);
  if (!is_name(w[1])) read.fail(said + ": a name is lower-case words joined by '_' (top_lane)");
  for (const NamedNumber& n : model.*kind.names)
    if (n.name == w[1]) read.fail(said + " is named twice (first at " + n.where + ")");
  const int number = read.number(w[2]);
  read.claim(constant(kind, w[1]));
  (model.*kind.names).push_back({w[1], number, where});
}

void name_triggers(Model& model,
                   const std::function<void(const std::string&, const std::string&)>& claim) {
  for (const Feature& f : model.features) {
    if (!is_trigger_colour(model, f.colour)) continue;
    const std::string said = "feature '" + f.name + "'";
    const auto same = std::find_if(model.trigger_names.begin(), model.trigger_names.end(),
                                   [&f](const NamedNumber& t) { return t.name == f.name; });
    if (same != model.trigger_names.end()) {
      // One trigger may be listed on several lines, all of its colour.
      if (same->number != f.colour)
        throw std::runtime_error(f.where + ": " + said + " is trigger colour " +
                                 std::to_string(same->number) + " at " + same->where + ", not " +
                                 std::to_string(f.colour));
      continue;
    }
    if (!is_name(f.name))
      throw std::runtime_error(f.where + ": " + said +
                               ": a trigger's name is lower-case words joined by '_' (top_lane)");
    claim(constant(kTriggerKind, f.name), f.where);
    model.trigger_names.push_back({f.name, f.colour, f.where});
  }
}

void finish_named_numbers(const Model& model) {
  for (const Kind& kind : kKinds) {
    const int last = kind.last(model);
    for (const NamedNumber& n : model.*kind.names)
      if (n.number < 0 || n.number > last)
        throw std::runtime_error(n.where + ": " + kind.keyword + " '" + n.name + "': " + kind.what +
                                 " are 0-" + std::to_string(last));
  }
  for (const NamedNumber& s : model.sound_names) {
    bool listed = false;
    for (const SpeakerList& l : model.speaker) listed |= l.effect == s.number;
    if (!listed)
      throw std::runtime_error(s.where + ": sound '" + s.name + "' names effect " +
                               std::to_string(s.number) + ", which has no speaker list");
  }
}

std::string named_number_code(const Model& model) {
  std::string out;
  for (const Kind& kind : kKinds) {
    if ((model.*kind.names).empty()) continue;
    out += std::string("\n// ") + kind.heading + "\n";
    for (const NamedNumber& n : model.*kind.names)
      out += std::string("inline constexpr ") + kind.type + " " + constant(kind, n.name) + " = " +
             std::to_string(n.number) + ";\n";
  }
  return out;
}

}  // namespace datac
