// The table programs' reading of the command tail, from a tail as DOS writes it into the PSP,
// for each way a table treats the alternate marker.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/launch.h"
#include "platform/dos.h"
#include "platform/machine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static pc::Machine machine;
  const std::string_view tail(reinterpret_cast<const char*>(data), size);
  if (tail.size() > pc::Dos::kMaxTail) return -1;  // refused before any program sees it
  const uint16_t psp = machine.dos().load_program(tail);
  const uint8_t* bytes = machine.ram(uint32_t(psp) << 4, 256);
  for (const engine::AlternateMarker marker :
       {engine::AlternateMarker::kNone, engine::AlternateMarker::kNormalParse,
        engine::AlternateMarker::kTestGame}) {
    engine::FlowTable flow;
    flow.launch.alternate_marker = marker;
    engine::GameState g{};
    engine::parse_command_tail(bytes, flow, g);
  }
  machine.dos().memory().release(psp);
  return 0;
}
