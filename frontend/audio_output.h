// The host's sound device, fed from the machine's mixer once per displayed frame.
#pragma once

#include <SDL_audio.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace frontend {

// What to do with the device's queue before adding `incoming` stereo frames to the `queued`
// ones: a queue that ran dry gets a lead-in of silence so that the next frame's samples arrive
// before it runs dry again; one that grew too long after a stall is dropped, so that sound
// does not lag behind the picture.
struct QueuePlan {
  bool drop_queued = false;
  int silence_frames = 0;
};
constexpr int kLeadInFrames = 2048;  // about 46 ms at 44.1 kHz
constexpr int kMaxQueuedFrames = 8192;
QueuePlan plan_queue(int queued, int incoming);

class AudioOutput {
 public:
  // The default device at 44.1 kHz, 16-bit stereo; nullptr if there is none.
  static std::unique_ptr<AudioOutput> open();
  ~AudioOutput();
  AudioOutput(const AudioOutput&) = delete;
  AudioOutput& operator=(const AudioOutput&) = delete;

  // Interleaved left, right samples rendered since the last call.
  void play(const std::vector<int16_t>& stereo);

 private:
  explicit AudioOutput(SDL_AudioDeviceID device) : device_(device) {}
  SDL_AudioDeviceID device_;
};

}  // namespace frontend
