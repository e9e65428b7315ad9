/*
 * Parses a text input script into frame-stamped keyboard and joystick events and replays them on a
 * Machine. parse cuts the text into lines, drops comments, turns each line's words into
 * ScriptEvent records (a tap becomes a press and a release one frame later) and stable-sorts them
 * by frame; load reads a host file and hands it to parse. start applies the events due at the
 * current frame count, then registers a frame observer. At each retrace that observer calls
 * apply_until, which walks the sorted list from next_ and feeds the keyboard queue or the game
 * port.
 */
#include "platform/input_script.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/game_port.h"
#include "platform/host_file.h"
#include "platform/keyboard.h"
#include "platform/machine.h"
#include "platform/quoted.h"

namespace pc {
namespace {

// Pairs a script key name with its make code and E0 flag; kKeys is searched in order by exact,
// case-sensitive name.
struct NamedKey {
  std::string_view name;
  KeyCode code;
};

constexpr NamedKey kKeys[] = {
    {"esc", {0x01, false}},    {"enter", {0x1C, false}},  {"space", {0x39, false}},
    {"lshift", {0x2A, false}}, {"rshift", {0x36, false}}, {"lctrl", {0x1D, false}},
    {"lalt", {0x38, false}},   {"left", {0x4B, true}},    {"right", {0x4D, true}},
    {"up", {0x48, true}},      {"down", {0x50, true}},    {"comma", {0x33, false}},
    {"period", {0x34, false}}, {"slash", {0x35, false}},  {"f11", {0x57, false}},
    {"f12", {0x58, false}},
};

// Set 1 make codes of the letters a-z.
constexpr uint8_t kLetters[26] = {0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17,
                                  0x24, 0x25, 0x26, 0x32, 0x31, 0x18, 0x19, 0x10, 0x13,
                                  0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C};

// True only when the whole of text parses as a T in the given base: empty text, a sign from_chars
// does not take, trailing characters or a value out of T's range all give false. For example "12x"
// fails because ptr stops before end.
template <typename T>
bool number(std::string_view text, T& value, int base = 10) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value, base);
  return !text.empty() && ec == std::errc() && ptr == end;
}

// Splits on spaces, tabs and carriage returns, so CRLF files parse like LF files, and runs of
// separators give no empty words: " 10  tap a\r" gives 10, tap and a.
std::vector<std::string_view> words(std::string_view line) {
  std::vector<std::string_view> out;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    size_t j = i;
    while (j < line.size() && line[j] != ' ' && line[j] != '\t' && line[j] != '\r') ++j;
    if (j > i) out.push_back(line.substr(i, j - i));
    i = j;
  }
  return out;
}

}  // namespace

// Tries the named table first, then a single letter, then the digits 1-9 (digit + 1, so 1 gives
// 2), then 0, f1-f10 and last a raw 0xNN code.
std::optional<KeyCode> key_by_name(std::string_view name) {
  for (const NamedKey& k : kKeys)
    if (k.name == name) return k.code;
  if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z')
    return KeyCode{kLetters[name[0] - 'a'], false};
  if (name.size() == 1 && name[0] >= '1' && name[0] <= '9')
    return KeyCode{uint8_t(name[0] - '1' + 2), false};
  if (name == "0") return KeyCode{0x0B, false};
  unsigned f = 0;
  // Codes of f1-f10 run on from 0x3B, so f3 gives 0x3D; f0, f11 and a bare "f" fail here, and f11
  // and f12 come from the table.
  if (name.size() >= 2 && name[0] == 'f' && number(name.substr(1), f) && f >= 1 && f <= 10)
    return KeyCode{uint8_t(0x3B + f - 1), false};
  unsigned raw = 0;
  // Exactly two hex digits after a lowercase 0x. Codes of 0x80 and above are refused because they
  // would read as break codes. 0x1e gives 0x1E, while 0x1 and 0X1E fail.
  if (name.size() == 4 && name.starts_with("0x") && number(name.substr(2), raw, 16) && raw < 0x80)
    return KeyCode{uint8_t(raw), false};
  return std::nullopt;
}

// A break code is the make code with bit 7 set: releasing space (0x39) gives 0xB9, and releasing a
// grey arrow gives E0 and then its break code.
std::vector<uint8_t> key_bytes(KeyCode key, bool down) {
  std::vector<uint8_t> bytes;
  if (key.extended) bytes.push_back(0xE0);
  bytes.push_back(down ? key.make : uint8_t(key.make | 0x80));
  return bytes;
}

InputScript InputScript::parse(std::string_view text, const std::string& name) {
  InputScript script;
  // Invisible in a message about the first word, so named on its own.
  if (text.starts_with("\xEF\xBB\xBF"))
    throw ScriptError(
        name + ":1: starts with a UTF-8 byte-order mark (\\xEF\\xBB\\xBF): save it without one");
  // Lines count from 1 whatever they hold, so messages match the file even past blank or comment
  // lines.
  int line_number = 0;
  for (size_t start = 0; start < text.size();) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    // After the last line this reaches text.size() or one more, so a trailing newline adds no
    // empty line.
    start = end + 1;
    ++line_number;
    // Everything from the first # on is dropped, so a comment may follow an event on the same
    // line.
    if (const size_t hash = line.find('#'); hash != std::string_view::npos)
      line = line.substr(0, hash);
    const std::vector<std::string_view> w = words(line);
    if (w.empty()) continue;
    // fail throws, so a bad line never reaches a push_back.
    auto fail = [&](const std::string& what) {
      throw ScriptError(name + ":" + std::to_string(line_number) + ": " + what);
    };
    ScriptEvent e;
    // The frame must be plain decimal that fits uint64_t; a negative or overflowing value is
    // refused.
    if (!number(w[0], e.frame)) fail("expected a frame number, not " + quoted_input(w[0]));
    if (w.size() < 2) fail("expected down, up, tap, joy or joy-axis after the frame number");
    const std::string_view verb = w[1];
    if (verb == "down" || verb == "up" || verb == "tap") {
      if (w.size() != 3) fail(std::string(verb) + " takes one key name");
      // The release goes at frame + 1, which would wrap to 0 at UINT64_MAX.
      if (verb == "tap" && e.frame == UINT64_MAX)
        fail("tap at the last frame number has no next frame to release the key in");
      const std::optional<KeyCode> key = key_by_name(w[2]);
      if (!key) fail("unknown key " + quoted_input(w[2]));
      e.key = *key;
      e.pressed = verb != "up";
      script.events_.push_back(e);
      // e keeps its key and kind, so the second push is the same key released a frame later: "5
      // tap a" gives a press at 5 and a release at 6.
      if (verb == "tap") {
        e.frame += 1;
        e.pressed = false;
        script.events_.push_back(e);
      }
    } else if (verb == "joy") {
      e.kind = ScriptEvent::Kind::kJoyButton;
      unsigned button = 0;
      if (w.size() != 4 || !number(w[2], button) || button < 1 || button > 4 ||
          (w[3] != "down" && w[3] != "up"))
        fail("expected 'joy BUTTON down|up' with BUTTON 1-4");
      // The script numbers buttons 1-4, while ScriptEvent stores 0-3.
      e.button = uint8_t(button - 1);
      e.pressed = w[3] == "down";
      script.events_.push_back(e);
    } else if (verb == "joy-axis") {
      e.kind = ScriptEvent::Kind::kJoyAxes;
      unsigned x = 0, y = 0;
      // The values are range-checked as unsigned before narrowing, so 256 is an error instead of
      // wrapping to 0.
      if (w.size() != 4 || !number(w[2], x) || !number(w[3], y) || x > 255 || y > 255)
        fail("expected 'joy-axis X Y' with X and Y 0-255");
      e.x = uint8_t(x);
      e.y = uint8_t(y);
      script.events_.push_back(e);
    } else {
      fail("unknown event " + quoted_input(verb));
    }
  }
  // Stable, so events of one frame keep their file order: a down then an up in frame 7 stays press
  // then release.
  std::stable_sort(script.events_.begin(), script.events_.end(),
                   [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
  return script;
}

InputScript InputScript::load(const std::string& path) {
  const std::optional<std::vector<uint8_t>> text = read_regular_file(path);
  // errno is tested only when the read gave nothing, right after the call; EFBIG is the oversize
  // case, and >> 20 turns the byte limit into MiB.
  if (!text && errno == EFBIG)
    throw ScriptError(path + ": larger than an input script can be (" +
                      std::to_string(kMaxHostInput >> 20) + " MiB)");
  if (!text) throw ScriptError(path + ": cannot read the input script");
  return parse(std::string_view(reinterpret_cast<const char*>(text->data()), text->size()), path);
}

bool InputScript::uses_joystick() const {
  return std::any_of(events_.begin(), events_.end(),
                     [](const ScriptEvent& e) { return e.kind != ScriptEvent::Kind::kKeyboard; });
}

// Applies each event with a frame up to the given frame and leaves next_ past it, so a repeated
// call for the same frame applies nothing twice. Since events_ is sorted, the loop stops at the
// first later event.
void InputScript::apply_until(Machine& machine, uint64_t frame) {
  for (; next_ < events_.size() && events_[next_].frame <= frame; ++next_) {
    const ScriptEvent& e = events_[next_];
    switch (e.kind) {
      case ScriptEvent::Kind::kKeyboard:
        for (uint8_t b : e.bytes()) machine.keyboard().enqueue(b);
        break;
      case ScriptEvent::Kind::kJoyButton:
        machine.game_port().set_button(e.button, e.pressed);
        break;
      case ScriptEvent::Kind::kJoyAxes:
        machine.game_port().set_axis(0, e.x);
        machine.game_port().set_axis(1, e.y);
        break;
    }
  }
}

void InputScript::start(Machine& machine) {
  // The frame count starts at 0, so frame 0's events land before any retrace; if frames were
  // already shown, all events up to that count are applied at once.
  apply_until(machine, machine.frames_displayed());
  // The observer captures this, so the script must stay alive as long as the machine can retrace.
  machine.add_frame_observer([this](Machine& m, const Frame& f) { apply_until(m, f.number); });
}

}  // namespace pc
