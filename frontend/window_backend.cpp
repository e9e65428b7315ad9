// The window frontend: the machine's frames in an SDL window at the machine's own pace, its
// sound on the host's device, and the host's keyboard and joystick as the PC's.
#include "platform/window.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>
#include <vector>

#include "frontend/audio_output.h"
#include "frontend/frame_pacer.h"
#include "frontend/joystick.h"
#include "frontend/keyboard_input.h"
#include "frontend/screen.h"
#include "platform/keyboard.h"
#include "platform/machine.h"
#include "platform/mixer.h"

namespace pc {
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

std::chrono::nanoseconds wall_now() {
  return std::chrono::steady_clock::now().time_since_epoch();
}

class WindowBackend final : public Backend {
 public:
  WindowBackend(Machine& machine, std::unique_ptr<frontend::Screen> screen)
      : screen_(std::move(screen)),
        keyboard_([&machine](uint8_t byte) { machine.keyboard().enqueue(byte); }),
        joystick_(machine.game_port()) {
    audio_ = frontend::AudioOutput::open();
    if (!audio_) std::fputs("no sound device: playing without sound\n", stderr);
  }

  void present(Machine& machine, const Frame& frame) override {
    // Wait for this retrace's moment first, so that input is read and the frame shown as late
    // as possible before it is due.
    std::this_thread::sleep_for(pacer_.wait_before(machine.now(), wall_now()));
    poll_events();
    screen_->show(frame);
    samples_.clear();
    machine.mixer().render_until(machine.now(), samples_);
    if (audio_) audio_->play(samples_);
  }

 private:
  void poll_events() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
      switch (event.type) {
        case SDL_QUIT:
          // Closing the window switches the PC off.
          throw ProgramExit{0};
        case SDL_KEYDOWN:
        case SDL_KEYUP:
          keyboard_.key(event.key.keysym.scancode, event.type == SDL_KEYDOWN);
          break;
        case SDL_WINDOWEVENT:
          if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) keyboard_.release_all();
          break;
        default:
          joystick_.handle(event);
          break;
      }
    }
  }

  SdlSession sdl_;  // first in, last out
  std::unique_ptr<frontend::Screen> screen_;
  frontend::KeyboardInput keyboard_;
  frontend::Joystick joystick_;
  std::unique_ptr<frontend::AudioOutput> audio_;
  frontend::FramePacer pacer_;
  std::vector<int16_t> samples_;
};

}  // namespace

std::unique_ptr<Backend> make_window_backend(Machine& machine, const WindowOptions& options,
                                             std::string* error) {
  // Signals keep their usual meaning; only closing the window ends the program quietly.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  const bool driver_chosen = std::getenv("SDL_VIDEODRIVER") != nullptr;
  if (!driver_chosen && std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr) {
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
  auto screen = frontend::Screen::open(options, program_name(), error);
  if (!screen) {
    SDL_Quit();
    return nullptr;
  }
  SDL_StopTextInput();
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
    SDL_Log("no joystick support: %s", SDL_GetError());
  return std::make_unique<WindowBackend>(machine, std::move(screen));
}

}  // namespace pc

#if defined(__SANITIZE_ADDRESS__)
// SDL's D-Bus connection (screen saver, input methods) keeps the library's state until the
// process ends, which the leak checker would report in every program that opens a window.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
#endif
