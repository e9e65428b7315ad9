/*
 * Builds C++ source text for a table's music. music_code writes `tune` from each part, then an
 * optional `signatures` array and `effect_order`, then `sounds`, which refers to those two by
 * name, so they must be written before it. part renders one voice as nested launcher calls, theme
 * renders the brace initialiser of a SoundTheme, and literal renders the floating-point numbers.
 */
#include "music_code.h"

#include <charconv>
#include <sstream>

namespace datac {
namespace {

// The shortest text that reads back as the same value, as a C++ literal.
template <typename T>
std::string literal(T v, const char* suffix) {
  // to_chars without a precision writes the shortest text that reads back as the same value. A
  // whole value such as 1 comes out as "1", so ".0" is added to keep it a floating literal, giving
  // 1.0f for a float level.
  char buf[64];
  const auto end = std::to_chars(buf, buf + sizeof buf, v).ptr;
  std::string s(buf, end);
  if (s.find_first_of(".e") == std::string::npos) s += ".0";
  return s + suffix;
}

std::string part(const TuneVoice& v) {
  std::string s = "launcher::" + v.role + "(";
  if (!v.waveform.empty()) s += "launcher::Waveform::" + v.waveform + ", ";
  s += "\"" + v.notes + "\"";
  if (v.level) s += ", " + literal(*v.level, "f");
  s += ")";
  // Wrappers nest in this order: plucked around the role call, then vibrato around both. For
  // example: launcher::with_vibrato(launcher::plucked(launcher::lead(...)), 20, 5).
  if (v.plucked) s = "launcher::plucked(" + s + ")";
  if (v.vibrato_cents)
    s = "launcher::with_vibrato(" + s + ", " + std::to_string(v.vibrato_cents) + ", " +
        std::to_string(v.vibrato_hz) + ")";
  return s;
}

std::string theme(const SoundTheme& t) {
  std::ostringstream s;
  s << "{launcher::Waveform::" << t.tone << ", " << t.tone_duty
    << ", launcher::Waveform::" << t.accent << ", " << t.accent_duty << ", " << literal(t.pitch, "")
    << ", " << literal(t.sweep, "") << ", " << literal(t.length, "") << ", " << t.grit << ", "
    << t.vibrato_cents << ", " << t.vibrato_hz << ", {" << t.chord[0] << ", " << t.chord[1] << ", "
    << t.chord[2] << ", " << t.chord[3] << "}}";
  return s.str();
}

}  // namespace

std::string music_includes() {
  return "#include \"resident/sound_parts.h\"\n#include \"resident/tune_parts.h\"\n";
}

std::string music_code(const Music& m) {
  std::ostringstream h;
  h << "\n// The tune the launcher's music driver plays while the table has the music on.\n"
       "inline constexpr launcher::TuneScore tune{\""
    << m.title << "\", " << m.step_ms << ", {{\n";
  for (const TuneVoice& v : m.parts) h << "    " << part(v) << ",\n";
  h << "}}};\n";
  if (!m.signatures.empty()) {
    h << "\n// {effect, noise, start Hz, end Hz, length, decay, release, sustain, grit, vibrato "
         "cents, Hz}\n"
         "inline constexpr launcher::Signature signatures[] = {\n";
    for (const SoundSignature& s : m.signatures)
      h << "    {" << s.effect << ", " << (s.noise ? "true" : "false") << ", " << s.start_hz << ", "
        << s.end_hz << ", " << s.length_ms << ", " << s.decay_ms << ", " << s.release_ms << ", "
        << s.sustain << ", " << s.grit << ", " << s.vibrato_cents << ", " << s.vibrato_hz << "},\n";
    h << "};\n";
  }
  if (!m.order.empty()) {
    h << "\ninline constexpr launcher::RoleOrder effect_order{";
    for (size_t i = 0; i < m.order.size(); ++i)
      h << (i % 8 ? " " : "\n    ") << "launcher::SoundRole(" << m.order[i] << "),";
    h << "\n};\n";
  }
  // Needs m.theme to be set; finish_music throws for stated music that has none.
  h << "\n// The theme, own sounds and effect order of the table's sound effects.\n"
       "inline constexpr launcher::TableSounds sounds{"
    << theme(*m.theme) << ", " << (m.signatures.empty() ? "{}" : "signatures") << ", "
    << (m.order.empty() ? "nullptr" : "&effect_order") << "};\n";
  return h.str();
}

}  // namespace datac
