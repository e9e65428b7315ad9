/*
 * Reads the music statements of a description into a Music record, one statement at a time.
 * run_music_statement dispatches on each statement's first word. Order matters: tune comes before
 * lead, bass and drums, which come in that order, and notes extend the most recent part. Errors go
 * through read.fail. Once every statement is read, finish_music checks the whole record and
 * reports at the places it kept.
 */
#include "music_statements.h"

#include <cctype>
#include <charconv>
#include <iterator>
#include <map>
#include <stdexcept>

#include "resident/sound_roles.h"
#include "resident/tune_notes.h"

namespace datac {
namespace {

using Words = std::vector<std::string>;

// Signature effects are 0-24, and a stated effect order must name exactly this many roles.
constexpr int kEffects = 25;
// The number of parts already given indexes this array. part uses it to demand the next role, and
// finish_music uses it to name the first missing part.
const char* const kPartRoles[] = {"lead", "bass", "drums"};

// Maps a waveform word to the launcher::Waveform enumerator that music_code writes. It relies on
// read.fail not returning, because it->second follows.
std::string waveform(const std::string& w, const WordReader& read) {
  static const std::map<std::string, std::string> kWaveforms = {{"square", "kSquare"},
                                                                {"triangle", "kTriangle"},
                                                                {"sawtooth", "kSawtooth"},
                                                                {"sine", "kSine"},
                                                                {"noise", "kNoise"}};
  const auto it = kWaveforms.find(w);
  if (it == kWaveforms.end())
    read.fail("'" + w + "' is not a waveform (square, triangle, sawtooth, sine, noise)");
  return it->second;
}

// Both bounds are inclusive, and the message states the range; for example, tune's step gives "a
// step is 10-2000".
int number_in(const std::string& w, int lo, int hi, const char* what, const WordReader& read) {
  const int v = read.number(w);
  if (v < lo || v > hi)
    read.fail(std::string(what) + " is " + std::to_string(lo) + "-" + std::to_string(hi));
  return v;
}

// A decimal such as 0.2 or 1.15.
double decimal_in(const std::string& w, double lo, double hi, const char* range,
                  const WordReader& read) {
  // The fixed format reads no exponent, and the end check rejects trailing text. So "0.2" passes,
  // while "2e-1" and "0.2x" fail because they stop before the end.
  double v = 0;
  const auto [end, ec] =
      std::from_chars(w.data(), w.data() + w.size(), v, std::chars_format::fixed);
  if (ec != std::errc() || end != w.data() + w.size())
    read.fail("'" + w + "' is not a decimal number");
  if (v < lo || v > hi) read.fail(range);
  return v;
}

// The words after a statement's fixed ones: keywords, each followed by as many values as it takes.
std::map<std::string, Words> options(const Words& w, size_t from,
                                     const std::map<std::string, size_t>& takes,
                                     const WordReader& read) {
  // Each keyword takes exactly its count of following words. For example, from word 2, "vibrato 20
  // 5 plucked" gives vibrato {20, 5} and plucked {}. An unknown or repeated keyword fails, as does
  // one with too few words left after it.
  std::map<std::string, Words> out;
  for (size_t i = from; i < w.size();) {
    const auto k = takes.find(w[i]);
    if (k == takes.end()) read.fail("unexpected '" + w[i] + "'");
    if (out.count(w[i])) read.fail("'" + w[i] + "' is given twice");
    if (i + k->second >= w.size())
      read.fail("'" + w[i] + "' takes " + std::to_string(k->second) + " value(s)");
    out[w[i]] = Words(w.begin() + long(i + 1), w.begin() + long(i + 1 + k->second));
    i += 1 + k->second;
  }
  return out;
}

// Depth and rate always come together, each 1-255. Without the keyword, both fields keep their
// values, which are 0 by default.
void vibrato(const std::map<std::string, Words>& o, int& cents, int& hz, const WordReader& read) {
  if (!o.count("vibrato")) return;
  cents = number_in(o.at("vibrato")[0], 1, 255, "a vibrato's depth in cents", read);
  hz = number_in(o.at("vibrato")[1], 1, 255, "a vibrato's rate in Hz", read);
}

// Exactly four words are allowed, so the quoted title must reach here as a single word. A size of
// at least 3 demands at least one character between the quotes. music_code writes the title
// between quotes in a C++ string literal.
void tune(const Words& w, const std::string& where, Music& m, const WordReader& read) {
  const char* form = "tune \"<title>\" step <ms>";
  if (w.size() != 4 || w[2] != "step") read.fail(std::string("expected: ") + form);
  if (!m.tune_where.empty()) read.fail("a description has one tune");
  const std::string& quoted = w[1];
  if (quoted.size() < 3 || quoted.front() != '"' || quoted.back() != '"')
    read.fail("the title needs quotes");
  m.title = quoted.substr(1, quoted.size() - 2);
  for (const char c : m.title)
    if (c < ' ' || c > '~' || c == '\\') read.fail("a title is plain printable text");
  m.step_ms = number_in(w[3], 10, 2000, "a step", read);
  m.tune_where = where;
}

void part(const Words& w, const std::string& where, Music& m, const WordReader& read) {
  // parts.size() both picks the only role now accepted and stops a fourth part; for example, after
  // lead only bass passes.
  if (m.tune_where.empty()) read.fail("'" + w[0] + "' before 'tune'");
  if (m.parts.size() >= std::size(kPartRoles) || w[0] != kPartRoles[m.parts.size()])
    read.fail("the parts come once each, in the order lead, bass, drums");
  TuneVoice v;
  v.role = w[0];
  v.where = where;
  size_t from = 1;
  // Drums take no waveform, so their options start at word 1. Lead and bass read a waveform there
  // and take options from word 2.
  if (v.role != "drums") {
    if (w.size() < 2)
      read.fail("expected: " + v.role + " <waveform> [level <l>] [vibrato <cents> <hz>] [plucked]");
    v.waveform = waveform(w[1], read);
    from = 2;
  }
  const auto o = options(w, from, {{"level", 1}, {"vibrato", 2}, {"plucked", 0}}, read);
  if (o.count("level"))
    v.level = float(decimal_in(o.at("level")[0], 0.01, 1, "a level is 0.01-1", read));
  vibrato(o, v.vibrato_cents, v.vibrato_hz, read);
  v.plucked = o.count("plucked") > 0;
  m.parts.push_back(std::move(v));
}

// Notes always go to the last part, so several notes lines join into one voice. "|" is kept in the
// text but adds no steps. The summed steps feed finish_music's length check; for example, "C4:2 |
// D4:1" adds 3.
void notes(const Words& w, Music& m, const WordReader& read) {
  if (m.parts.empty()) read.fail("'notes' before 'lead'");
  if (w.size() < 2) read.fail("expected: notes <note>...");
  TuneVoice& v = m.parts.back();
  for (size_t i = 1; i < w.size(); ++i) {
    if (w[i] != "|") {
      const auto note = launcher::read_note(w[i]);
      if (!note)
        read.fail("'" + w[i] +
                  "' is not a note (a pitch C0-B8 such as C4, F#3, Bb2, or - for a rest, "
                  "then :n for n steps)");
      v.steps += note->steps;
    }
    // The single blank also joins words across lines, so two notes lines read as one sequence.
    v.notes += (v.notes.empty() ? "" : " ") + w[i];
  }
}

// Only one theme is allowed per description. Grit and vibrato are optional and keep the SoundTheme
// defaults of 0 when absent; the six keywords checked below are required.
void theme(const Words& w, Music& m, const WordReader& read) {
  if (m.theme) read.fail("a description has one theme");
  const auto o = options(w, 1,
                         {{"tone", 2},
                          {"accent", 2},
                          {"pitch", 1},
                          {"sweep", 1},
                          {"length", 1},
                          {"grit", 1},
                          {"vibrato", 2},
                          {"chord", 4}},
                         read);
  for (const char* k : {"tone", "accent", "pitch", "sweep", "length", "chord"})
    if (!o.count(k))
      read.fail(
          std::string("expected: theme tone <waveform> <duty> accent <waveform> <duty> pitch <x> "
                      "sweep <x> length <x> [grit <n>] [vibrato <cents> <hz>] chord <a> <b> <c> <d>"
                      " (no '") +
          k + "')");
  SoundTheme t;
  t.tone = waveform(o.at("tone")[0], read);
  t.tone_duty = number_in(o.at("tone")[1], 0, 255, "a duty", read);
  t.accent = waveform(o.at("accent")[0], read);
  t.accent_duty = number_in(o.at("accent")[1], 0, 255, "a duty", read);
  t.pitch = decimal_in(o.at("pitch")[0], 0.1, 8, "a pitch is 0.1-8", read);
  t.sweep = decimal_in(o.at("sweep")[0], 0, 4, "a sweep is 0-4", read);
  t.length = decimal_in(o.at("length")[0], 0.1, 8, "a length is 0.1-8", read);
  if (o.count("grit")) t.grit = number_in(o.at("grit")[0], 0, 255, "grit", read);
  vibrato(o, t.vibrato_cents, t.vibrato_hz, read);
  for (size_t i = 0; i < 4; ++i)
    t.chord[i] = number_in(o.at("chord")[i], -48, 48, "a chord's step in semitones", read);
  m.theme = t;
}

// At least one word must follow the effect number, and each effect may have only one signature.
// Options left out stay 0, which keeps the themed value.
void signature(const Words& w, Music& m, const WordReader& read) {
  if (w.size() < 3)
    read.fail("expected: signature <effect> [noise] [start <hz>] [end <hz>] [length <ms>] ...");
  SoundSignature s;
  s.effect = number_in(w[1], 0, kEffects - 1, "an effect", read);
  for (const SoundSignature& other : m.signatures)
    if (other.effect == s.effect) read.fail("effect " + w[1] + " has a signature already");
  const auto o = options(w, 2,
                         {{"noise", 0},
                          {"start", 1},
                          {"end", 1},
                          {"length", 1},
                          {"decay", 1},
                          {"release", 1},
                          {"sustain", 1},
                          {"grit", 1},
                          {"vibrato", 2}},
                         read);
  s.noise = o.count("noise") > 0;
  // Zero is refused here because a stored 0 means "keep the theme's value". Sixteen-bit fields
  // take 1-65535 and byte fields 1-255.
  const std::pair<const char*, int*> words16[] = {{"start", &s.start_hz},
                                                  {"end", &s.end_hz},
                                                  {"length", &s.length_ms},
                                                  {"decay", &s.decay_ms},
                                                  {"release", &s.release_ms}};
  for (const auto& [k, field] : words16)
    if (o.count(k)) *field = number_in(o.at(k)[0], 1, 65535, k, read);
  for (const auto& [k, field] :
       {std::pair<const char*, int*>{"sustain", &s.sustain}, {"grit", &s.grit}})
    if (o.count(k)) *field = number_in(o.at(k)[0], 1, 255, k, read);
  vibrato(o, s.vibrato_cents, s.vibrato_hz, read);
  m.signatures.push_back(s);
}

// Several order lines append to one list, and order_where keeps the first line's place for
// finish_music. Each word must match a kSoundRoleNames entry in lower case, and the role's index
// is stored. A 26th name fails here; fewer than 25 fail only in finish_music.
void order(const Words& w, const std::string& where, Music& m, const WordReader& read) {
  if (w.size() < 2) read.fail("expected: order <role>...");
  if (m.order_where.empty()) m.order_where = where;
  for (size_t i = 1; i < w.size(); ++i) {
    if (m.order.size() == kEffects) read.fail("the effect order names more than 25 effects");
    int role = -1;
    for (size_t r = 0; r < std::size(launcher::kSoundRoleNames); ++r) {
      std::string name(launcher::kSoundRoleNames[r]);
      for (char& c : name) c = char(std::tolower(static_cast<unsigned char>(c)));
      if (name == w[i]) role = int(r);
    }
    if (role < 0)
      read.fail("'" + w[i] + "' is not an effect role (bumper, bonus, target ... gameover)");
    m.order.push_back(role);
  }
}

}  // namespace

bool is_music_statement(const std::string& k) {
  return k == "tune" || k == "lead" || k == "bass" || k == "drums" || k == "notes" ||
         k == "theme" || k == "signature" || k == "order";
}

void run_music_statement(const Words& w, const std::string& where, Music& m,
                         const WordReader& read) {
  // The first music statement's place is what makes finish_music check anything. A keyword not
  // matched below is treated as order, so callers must test is_music_statement first.
  if (m.first_where.empty()) m.first_where = where;
  const std::string& k = w[0];
  if (k == "tune") tune(w, where, m, read);
  else if (k == "lead" || k == "bass" || k == "drums") part(w, where, m, read);
  else if (k == "notes") notes(w, m, read);
  else if (k == "theme") theme(w, m, read);
  else if (k == "signature") signature(w, m, read);
  else order(w, where, m, read);
}

void finish_music(const Music& m) {
  // Music that was never stated is not checked. Each fail throws, so later checks assume the
  // earlier ones held.
  if (m.first_where.empty()) return;
  const auto fail = [](const std::string& where, const std::string& what) {
    throw std::runtime_error(where + ": " + what);
  };
  if (m.tune_where.empty()) fail(m.first_where, "the music has no 'tune'");
  if (!m.theme) fail(m.tune_where, "the music has no 'theme' for its sound effects");
  // Indexing kPartRoles with parts.size() stays in range because part never lets the size pass 3,
  // and here it is below 3.
  if (m.parts.size() != std::size(kPartRoles))
    fail(m.tune_where, std::string("the tune has no ") + kPartRoles[m.parts.size()] + " part");
  if (!m.order.empty() && m.order.size() != kEffects)
    fail(m.order_where,
         "the effect order names " + std::to_string(m.order.size()) + " effects, not 25");
  // Every part needs notes and must last as many steps as the lead. For example, a 32-step lead
  // with a 31-step bass fails at the bass.
  for (const TuneVoice& v : m.parts) {
    if (v.steps == 0) fail(v.where, "the " + v.role + " part has no notes");
    if (v.steps != m.parts[0].steps)
      fail(v.where, "the " + v.role + " part lasts " + std::to_string(v.steps) +
                        " steps, the lead " + std::to_string(m.parts[0].steps));
  }
}

}  // namespace datac
