// The launcher's resident music driver: one far entry point, called with BX = function group
// and DL = function, that plays the EffectRecords of the shared area on four channels and the
// table's tune, mixed with the PC speaker by the machine's mixer in stereo.
//
//   BX 2, DL 2   music off
//   BX 2, DL 3   music on (the tune from its start; nothing when it already plays)
//   BX 2, DL 4   final stop: everything falls silent, later starts are refused
//   BX 3, DL 1   start the effect of the EffectRecord at CX:DI; AL := its channel handle,
//                0xFF when refused (no free channel, a record that describes no effect, after
//                the final stop)
//   BX 3, DL 2   stop the effect of handle AL
//   BX 3, DL 4   stereo position CL of handle AL: 00h left .. E0h right (above E0h: right)
//   BX 5         poll, once per video frame
//
// A handle names one start: once its effect has ended or been stopped, stop and position
// calls with it do nothing, even when its channel plays a newer effect. The call numbers are
// the engine's (engine/sound.h). When asked for, every call is kept in calls() in the order
// made; otherwise none is, so that a long game holds no more than a short one.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/mixer.h"
#include "platform/regs.h"
#include "resident/effect_record.h"
#include "resident/synth.h"
#include "resident/tune.h"

namespace pc {
class Machine;
}

namespace launcher {

struct DriverCall {
  uint16_t group = 0;       // BX
  uint8_t function = 0;     // DL
  uint8_t al = 0;           // input: the handle of a stop or position
  uint8_t cl = 0;           // input: the position
  uint16_t cx = 0, di = 0;  // input: the record of a start
  uint8_t result = 0;       // AL returned by a start
  uint32_t repeats = 1;     // polls in a row are kept as one entry
  friend bool operator==(const DriverCall&, const DriverCall&) = default;
};

// One line for a person: "start 0101:0140 -> 04", "position 04 e0", "poll x60", ...
std::string describe(const DriverCall& call);

class MusicDriver : public pc::AudioSource {
 public:
  static constexpr int kChannels = 4;

  MusicDriver(pc::Machine& machine, const TuneScore& tune, bool keep_calls);
  const std::vector<DriverCall>& calls() const { return calls_; }
  // The far entry.
  void call(pc::Regs& regs);

  void render(pc::Ticks start, float* stereo, int frames) override;

 private:
  struct Event {
    enum Kind : uint8_t { kStart, kStop, kPosition, kMusicOn, kMusicOff, kSilence } kind;
    pc::Ticks at;
    int channel = 0;
    Effect effect{};
    float position = 0.5f;
    uint32_t seed = 0;
  };
  struct Channel {
    uint8_t generation = 0;
    pc::Ticks busy_until = 0;  // the effect's end, or its stop
  };

  uint8_t start_effect(pc::FarPtr record);
  // The channel of a handle whose effect is still playing, or -1.
  int live_channel(uint8_t handle) const;
  void post(Event event);
  void apply(const Event& event);
  void apply_until(pc::Ticks t);
  void record(const DriverCall& call);

  pc::Machine& machine_;
  bool keep_calls_;
  std::vector<DriverCall> calls_;
  std::array<Channel, kChannels> channels_{};
  int next_channel_ = 0;
  bool closed_ = false;
  uint32_t starts_ = 0;

  // What the mixer has not played yet, in the order of the calls.
  std::deque<Event> pending_;
  std::array<EffectVoice, kChannels> voices_{};
  MusicPlayer music_;
};

// Places a driver that plays `tune` at `entry` in the machine and adds it to the machine's
// mixer. The machine keeps the driver for its whole life (the far entry holds it); the pointer
// returned is for looking at its calls, kept when `keep_calls` says so.
std::shared_ptr<MusicDriver> install_music_driver(pc::Machine& machine, pc::FarPtr entry,
                                                  const TuneScore& tune, bool keep_calls = false);

}  // namespace launcher
