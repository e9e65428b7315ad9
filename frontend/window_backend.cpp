// The window frontend: the machine's frames in an SDL window at the machine's own pace, its
// sound on the host's device, and the host's keyboard and joystick as the PC's. Built as the
// window module; frontend_open_window is all it offers.
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>
#include <type_traits>
#include <vector>

#include "frontend/audio_output.h"
#include "frontend/frame_pacer.h"
#include "frontend/joystick.h"
#include "frontend/keyboard_input.h"
#include "frontend/screen.h"
#include "frontend/window_host.h"

namespace frontend {
namespace {

// SDL's subsystems for as long as the backend lives.
struct SdlSession {
  SdlSession() = default;
  SdlSession(const SdlSession&) = delete;
  SdlSession& operator=(const SdlSession&) = delete;
  ~SdlSession() { SDL_Quit(); }
};

std::string program_name() {
  std::error_code ec;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string("pc") : exe.filename().string();
}

std::chrono::nanoseconds wall_now() { return std::chrono::steady_clock::now().time_since_epoch(); }

class WindowBackend final : public pc::Backend {
 public:
  WindowBackend(WindowHost& host, std::unique_ptr<Screen> screen)
      : host_(host),
        screen_(std::move(screen)),
        keyboard_([&host](uint8_t byte) { host.key_byte(byte); }),
        joystick_(host) {
    audio_ = AudioOutput::open();
    if (!audio_) std::fputs("no sound device: playing without sound\n", stderr);
  }

  void present(pc::Machine&, const pc::Frame& frame) override {
    // Wait for this retrace's moment first, so that input is read and the frame shown as late
    // as possible before it is due.
    std::this_thread::sleep_for(pacer_.wait_before(host_.now(), wall_now()));
    poll_events();
    screen_->show(frame);
    if (!audio_) {
      host_.skip_sound();
      return;
    }
    samples_.clear();
    host_.render_sound(samples_);
    audio_->play(samples_);
  }

 private:
  void poll_events() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
      switch (event.type) {
        case SDL_QUIT: host_.switch_off(); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: keyboard_.key(event.key.keysym.scancode, event.type == SDL_KEYDOWN); break;
        case SDL_WINDOWEVENT: window_event(event.window.event); break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET: screen_->invalidate(); break;
        default: joystick_.handle(event); break;
      }
    }
  }

  void window_event(Uint8 what) {
    switch (what) {
      case SDL_WINDOWEVENT_FOCUS_LOST: keyboard_.release_all(); break;
      case SDL_WINDOWEVENT_SHOWN:
      case SDL_WINDOWEVENT_EXPOSED:
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_MAXIMIZED: screen_->invalidate(); break;
      default: break;
    }
  }

  SdlSession sdl_;  // first in, last out
  WindowHost& host_;
  std::unique_ptr<Screen> screen_;
  KeyboardInput keyboard_;
  Joystick joystick_;
  std::unique_ptr<AudioOutput> audio_;
  FramePacer pacer_;
  std::vector<int16_t> samples_;
};

}  // namespace
}  // namespace frontend

extern "C" __attribute__((visibility("default"))) pc::Backend* frontend_open_window(
    frontend::WindowHost& host, const pc::WindowOptions& options, std::string* error) {
  // Signals keep their usual meaning; only closing the window ends the program quietly.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  const bool driver_chosen = std::getenv("SDL_VIDEODRIVER") != nullptr;
  if (!driver_chosen && std::getenv("DISPLAY") == nullptr &&
      std::getenv("WAYLAND_DISPLAY") == nullptr) {
    *error = "no display: neither DISPLAY nor WAYLAND_DISPLAY is set";
    return nullptr;
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    *error = std::string("no display: ") + SDL_GetError();
    SDL_Quit();
    return nullptr;
  }
  // SDL falls back to drivers that draw into memory only; nobody would see that window.
  const std::string driver = SDL_GetCurrentVideoDriver();
  if (!driver_chosen && (driver == "offscreen" || driver == "dummy" || driver == "evdev")) {
    *error = "no display: cannot reach the X or Wayland display";
    SDL_Quit();
    return nullptr;
  }
  auto screen = frontend::Screen::open(options, frontend::program_name(), error);
  if (!screen) {
    SDL_Quit();
    return nullptr;
  }
  SDL_StopTextInput();
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
    SDL_Log("no joystick support: %s", SDL_GetError());
  return new frontend::WindowBackend(host, std::move(screen));
}
static_assert(std::is_same_v<decltype(&frontend_open_window), frontend::OpenWindow>);
