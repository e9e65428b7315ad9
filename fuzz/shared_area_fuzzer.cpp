// The launcher's shared area as both sides read it: the score mailbox zantor reports, and the
// effect records the music driver decodes and starts to play.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "launcher/score_mailbox.h"
#include "resident/effect_record.h"
#include "resident/synth.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<uint8_t> area(data, data + size);
  if (const auto scores = launcher::read_score_mailbox(std::span(area))) {
    for (int players = 1; players <= 4; ++players) launcher::score_lines(*scores, players);
  }
  for (size_t at = 0; at + launcher::kRecordSize <= area.size(); at += launcher::kRecordSize) {
    const auto effect = launcher::decode_effect(area.data() + at);
    if (!effect) continue;
    launcher::EffectVoice voice;
    voice.start(*effect, 1);
    float out[2 * 64] = {};
    voice.render(out, 64);
    launcher::EffectVoice::seconds(*effect);
  }
  return 0;
}
