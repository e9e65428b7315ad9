#include "frontend/audio_output.h"

#include <SDL.h>

#include "platform/mixer.h"

namespace frontend {
namespace {

constexpr int kBytesPerFrame = 2 * sizeof(int16_t);

}  // namespace

QueuePlan plan_queue(int queued, int incoming) {
  QueuePlan plan;
  if (queued + incoming > kMaxQueuedFrames) {
    plan.drop_queued = true;
    queued = 0;
  }
  if (queued == 0) plan.silence_frames = kLeadInFrames;
  return plan;
}

std::unique_ptr<AudioOutput> AudioOutput::open(std::string* error) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    *error = std::string("no audio: ") + SDL_GetError();
    return nullptr;
  }
  SDL_AudioSpec want{};
  want.freq = pc::kSampleRate;
  want.format = AUDIO_S16SYS;
  want.channels = 2;
  want.samples = 512;
  const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
  if (device == 0) {
    *error = std::string("no audio device: ") + SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  SDL_PauseAudioDevice(device, 0);
  return std::unique_ptr<AudioOutput>(new AudioOutput(device));
}

AudioOutput::~AudioOutput() {
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioOutput::play(const std::vector<int16_t>& stereo) {
  const int incoming = int(stereo.size() / 2);
  const QueuePlan plan = plan_queue(int(SDL_GetQueuedAudioSize(device_) / kBytesPerFrame), incoming);
  if (plan.drop_queued) SDL_ClearQueuedAudio(device_);
  if (plan.silence_frames > 0) {
    const std::vector<int16_t> silence(size_t(plan.silence_frames) * 2, 0);
    SDL_QueueAudio(device_, silence.data(), Uint32(silence.size() * sizeof(int16_t)));
  }
  if (incoming > 0) SDL_QueueAudio(device_, stereo.data(), Uint32(incoming * kBytesPerFrame));
}

}  // namespace frontend
