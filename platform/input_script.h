// Scripted input by frame number, one event a line (`#` starts a comment):
//   FRAME down KEY | FRAME up KEY | FRAME tap KEY (down, then up the next frame)
//   FRAME joy BUTTON down|up (buttons 1-4) | FRAME joy-axis X Y (0-255)
// KEY: esc, enter, space, lshift, rshift, lctrl, lalt, left, right, up, down, a-z, 0-9, comma,
// period, slash, f1-f12, or 0xNN for a raw make code (below 0x80). The arrows are the grey
// keys and come with their E0 prefix. Events of frame F are queued at the F-th vertical retrace
// since the program started; those of frame 0 before the program starts. A tap needs a next
// frame, so none is at the last frame number. A file over kMaxHostInput is refused unread, and
// a message quotes at most 60 characters of a bad word.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace pc {

class Machine;

struct ScriptError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Make code and prefix of a key name; nullopt for an unknown name.
struct KeyCode {
  uint8_t make;
  bool extended;  // sent with an E0 prefix
};
std::optional<KeyCode> key_by_name(std::string_view name);
// The bytes a key sends: make or break (make + 0x80), after E0 for a grey key.
std::vector<uint8_t> key_bytes(KeyCode key, bool down);

// Small, as a long script holds millions of them.
struct ScriptEvent {
  enum class Kind : uint8_t { kKeyboard, kJoyButton, kJoyAxes };
  uint64_t frame = 0;
  Kind kind = Kind::kKeyboard;
  KeyCode key{};         // Keyboard
  uint8_t button = 0;    // JoyButton: 0-3
  bool pressed = false;  // Keyboard and JoyButton
  uint8_t x = 0, y = 0;  // JoyAxes
  // What the keyboard sends for a Keyboard event.
  std::vector<uint8_t> bytes() const { return key_bytes(key, pressed); }
};

class InputScript {
 public:
  // Throws ScriptError "NAME:LINE: what is wrong".
  static InputScript parse(std::string_view text, const std::string& name);
  static InputScript load(const std::string& path);

  const std::vector<ScriptEvent>& events() const { return events_; }
  bool uses_joystick() const;
  // Queues frame 0's events now and the others at their retraces.
  void start(Machine& machine);

 private:
  void apply_until(Machine& machine, uint64_t frame);

  std::vector<ScriptEvent> events_;  // in frame order
  size_t next_ = 0;
};

}  // namespace pc
