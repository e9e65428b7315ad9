// Seconds of sound the mixer renders per second of CPU, as a headless --wav run renders it: one
// video frame's samples at a time into a buffer that the run hands on and empties. The speaker
// alone with a tone change on every timer tick of play, and the music driver's four effect
// channels and tune over the silent speaker. The goal is that --wav adds at most a fifth to a
// headless run: table1's demo takes about 2 ms of CPU per second of play, so the goal asks for
// about 2,500 seconds of sound per CPU second with the driver.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "engine/sound.h"
#include "platform/machine.h"
#include "platform/mixer.h"
#include "resident/music_driver.h"
#include "resident/sound_sets.h"
#include "tables/table_sounds.h"
#include "tables/table_tunes.h"

namespace {

constexpr pc::Ticks kFrame = pc::kPitHz / 60;
constexpr int kTicksPerFrame = 3;  // the table's timer steps the speaker about 189 times a second

void report(benchmark::State& state) {
  state.counters["sound_s_per_cpu_s"] =
      benchmark::Counter(double(state.iterations()) / 60.0, benchmark::Counter::kIsRate);
}

void Speaker(benchmark::State& state) {
  pc::Mixer mixer;
  std::vector<int16_t> chunk;
  pc::Ticks now = 0;
  int step = 0;
  for (auto _ : state) {
    for (int t = 0; t < kTicksPerFrame; ++t, ++step)
      mixer.speaker_tone(now + kFrame * pc::Ticks(t) / kTicksPerFrame,
                         step % 40 ? 200.0 + 37.0 * (step % 23) : 0.0);
    now += kFrame;
    mixer.render_until(now, chunk);
    benchmark::DoNotOptimize(chunk.data());
    chunk.clear();
  }
  report(state);
}
BENCHMARK(Speaker)->Unit(benchmark::kMicrosecond);

void call_driver(pc::Machine& m, pc::FarPtr entry, uint16_t group, uint8_t function,
                 pc::FarPtr record = {}) {
  pc::Regs r;
  r.bx = group;
  r.dx = function;
  r.cx = record.seg;
  r.di = record.off;
  m.far_call(entry, r);
}

// Music on for the whole run, an effect started every quarter second (so the four channels are
// mostly busy), the speaker silent as it is with the driver.
void DriverChannels(benchmark::State& state) {
  using namespace engine::driver;
  pc::Machine m;
  const pc::FarPtr entry{0x0101, 0x0020};
  const pc::FarPtr area{0x0101, 0x0100};
  const auto records = launcher::shared_area_records(*tables::kTableSounds[0]);
  m.write_linear(area.linear(), records.data(), uint32_t(records.size()));
  launcher::install_music_driver(m, entry, *tables::kTableTunes[0]);
  call_driver(m, entry, kMusic, kMusicOn);
  std::vector<int16_t> chunk;
  uint32_t frame = 0;
  for (auto _ : state) {
    if (++frame % 15 == 0)
      call_driver(m, entry, kEffects, kStartEffect,
                  pc::FarPtr{area.seg, uint16_t(area.off + kRecordBytes * (1 + frame / 15 % 24))});
    m.consume(kFrame);
    m.mixer().render_until(m.now(), chunk);
    benchmark::DoNotOptimize(chunk.data());
    chunk.clear();
  }
  report(state);
}
BENCHMARK(DriverChannels)->Unit(benchmark::kMicrosecond);

}  // namespace
