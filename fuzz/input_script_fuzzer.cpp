// The input-script parser.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/input_script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  // A ScriptError is the parser refusing bad text and ends the run quietly; any other exception
  // reaches libFuzzer as a crash.
  try {
    const pc::InputScript script = pc::InputScript::parse(text, "fuzz.input");
    // volatile keeps the call from being dropped, so uses_joystick runs on every script the parser
    // accepts.
    volatile bool joystick = script.uses_joystick();
    (void)joystick;
  } catch (const pc::ScriptError&) {
  }
  return 0;
}
