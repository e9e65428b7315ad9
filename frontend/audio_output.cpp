/*
 * Opens the default sound device and feeds it through SDL's queue. play asks plan_queue, given the
 * frames already queued and the frames coming in, whether to clear the queue and how much silence
 * to put first, then queues the samples. QuietStderr keeps standard error on /dev/null while the
 * device is being opened.
 */
#include "frontend/audio_output.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include "platform/mixer.h"

namespace frontend {
namespace {

// One stereo frame is a left and a right 16-bit sample, 4 bytes; SDL counts its queue in bytes.
constexpr int kBytesPerFrame = 2 * sizeof(int16_t);

// Standard error pointed at /dev/null for as long as it lives.
class QuietStderr {
 public:
  // The copy of standard error is taken before it is redirected, so that the destructor can put it
  // back.
  QuietStderr() : saved_(::dup(STDERR_FILENO)) {
    std::fflush(stderr);
    const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (null >= 0) {
      ::dup2(null, STDERR_FILENO);
      ::close(null);
    }
  }
  ~QuietStderr() {
    if (saved_ < 0) return;
    std::fflush(stderr);
    ::dup2(saved_, STDERR_FILENO);
    ::close(saved_);
  }
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  int saved_;
};

}  // namespace

QueuePlan plan_queue(int queued, int incoming) {
  QueuePlan plan;
  // Example: 7000 queued plus 1470 incoming is 8470, over 8192, so the queue is dropped, counts as
  // empty and gets the 2048-frame lead-in.
  if (queued + incoming > kMaxQueuedFrames) {
    plan.drop_queued = true;
    queued = 0;
  }
  // Also taken when the queue ran dry by itself, not only after a drop.
  if (queued == 0) plan.silence_frames = kLeadInFrames;
  return plan;
}

std::unique_ptr<AudioOutput> AudioOutput::open() {
  // Without a device the sound library's back ends each print their own complaints; the
  // caller says it in one line instead.
  const QuietStderr quiet;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
  SDL_AudioSpec want{};
  want.freq = pc::kSampleRate;
  want.format = AUDIO_S16SYS;
  want.channels = 2;
  want.samples = 512;
  // A null name picks the default device; with no allowed changes SDL converts to the requested
  // format if the device differs.
  const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
  if (device == 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  // A device opens paused; unpausing starts playback from the queue.
  SDL_PauseAudioDevice(device, 0);
  return std::unique_ptr<AudioOutput>(new AudioOutput(device));
}

AudioOutput::~AudioOutput() {
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioOutput::play(const std::vector<int16_t>& stereo) {
  const int incoming = int(stereo.size() / 2);
  const QueuePlan plan =
      plan_queue(int(SDL_GetQueuedAudioSize(device_) / kBytesPerFrame), incoming);
  if (plan.drop_queued) SDL_ClearQueuedAudio(device_);
  if (plan.silence_frames > 0) {
    const std::vector<int16_t> silence(size_t(plan.silence_frames) * 2, 0);
    SDL_QueueAudio(device_, silence.data(), Uint32(silence.size() * sizeof(int16_t)));
  }
  // Only whole frames are queued: with an odd sample count the last sample is left out.
  if (incoming > 0) SDL_QueueAudio(device_, stereo.data(), Uint32(incoming * kBytesPerFrame));
}

}  // namespace frontend
