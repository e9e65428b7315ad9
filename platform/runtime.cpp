/*
 * run_program parses the options, answers --help, fills in the default directory and sets signal
 * handling, then builds a Run, whose members are constructed in declaration order. execute checks
 * the script, directory and WAV file first, wires DOS, VGA and the backend to the machine, and
 * runs the entry until it returns or throws ProgramExit. It then reports unsaved files and writes
 * the screenshot and the rest of the sound, while frame observers tie each displayed frame to the
 * window, to sound and to the frame limit.
 */
#include "platform/runtime.h"

#include <csignal>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "platform/dos.h"
#include "platform/game_port.h"
#include "platform/host_console.h"
#include "platform/host_options.h"
#include "platform/input_script.h"
#include "platform/live_temporaries.h"
#include "platform/machine.h"
#include "platform/mixer.h"
#include "platform/png_writer.h"
#include "platform/program_folder.h"
#include "platform/vga.h"
#include "platform/wav_writer.h"
#include "platform/window.h"

namespace pc {
namespace {

constexpr int kHostFailure = 1;

void complain(const std::string& program, const std::string& message) {
  // Flushing stdout first keeps the program's own output ahead of the message when both reach one
  // terminal.
  std::fflush(stdout);
  std::fprintf(stderr, "%s: %s\n", program.c_str(), message.c_str());
}

// Everything one run owns, in the order it is built.
class Run {
 public:
  Run(const Program& program, const HostOptions& options) : program_(program), options_(options) {}

  int execute() {
    std::optional<InputScript> script;
    if (!options_.input.empty()) {
      try {
        // A bad script ends the run with kHostFailure before the WAV file or a window is opened.
        script = InputScript::load(options_.input);
      } catch (const ScriptError& e) {
        complain(program_.name, e.what());
        return kHostFailure;
      }
    }
    std::error_code ec;
    const std::filesystem::path dir = options_.dir.empty() ? std::filesystem::current_path(ec)
                                                           : std::filesystem::path(options_.dir);
    // With an error code, current_path and is_directory report failure instead of throwing; an
    // empty or missing path is then reported here as a usage error.
    if (!std::filesystem::is_directory(dir, ec)) {
      complain(program_.name, "--dir " + dir.string() + ": no such directory");
      return kUsageExit;
    }
    std::string error;
    if (!options_.wav.empty() && !wav_.open(options_.wav, &error)) {
      complain(program_.name, error);
      return kHostFailure;
    }
    machine_.attach_vga(vga_);
    // Frames are composed only when a window shows them or a screenshot needs the last one.
    vga_.set_composing(!options_.headless || !options_.screenshot.empty());
    machine_.dos().set_directory(dir);
    machine_.dos().set_console([this](std::string_view text) { console_.write(text); });
    if (program_.before_load) program_.before_load(machine_);
    machine_.dos().load_program(options_.tail);
    if (script && script->uses_joystick()) machine_.game_port().set_present(true);

    if (!options_.headless) {
      backend_ =
          make_window_backend(machine_, WindowOptions{options_.scale, options_.fullscreen}, &error);
      if (!backend_) {
        complain(program_.name, error);
        return kHostFailure;
      }
    }
    if (script) script->start(machine_);
    add_observers();

    int code = 0;
    try {
      program_.entry(machine_);
    } catch (const ProgramExit& e) {
      code = e.code;
    }
    std::fflush(stdout);
    console_.close_open_line();
    if (program_.after_exit) program_.after_exit(machine_, code);
    return write_outputs() ? code : kHostFailure;
  }

 private:
  void add_observers() {
    // Each frame either goes to the window, or renders the sound so far into the WAV file, or only
    // moves the mixer's rendered point, which also drains its queue of speaker tones.
    if (backend_) {
      machine_.add_frame_observer([this](Machine& m, const Frame& f) { backend_->present(m, f); });
    } else if (!options_.wav.empty()) {
      machine_.add_frame_observer([this](Machine& m, const Frame&) { capture_sound(m); });
    } else {
      machine_.add_frame_observer([](Machine& m, const Frame&) { m.mixer().skip_until(m.now()); });
    }
    if (options_.frames) {
      const uint64_t limit = *options_.frames;
      machine_.add_frame_observer([limit](Machine&, const Frame& f) {
        if (f.number >= limit) throw ProgramExit{kFrameLimitExit};
      });
    }
  }

  // The sound up to now goes to the WAV file at once: memory stays at one frame's samples.
  void capture_sound(Machine& m) {
    m.mixer().render_until(m.now(), audio_);
    wav_.append(audio_);
    audio_.clear();
  }

  bool write_outputs() {
    bool saved = true;
    // Every unsaved file is named, and any one of them makes the run fail.
    for (const std::string& file : machine_.dos().files().unsaved()) {
      complain(program_.name, file + " (not saved: the file there before stays as it was)");
      saved = false;
    }
    std::string error;
    if (!options_.screenshot.empty() &&
        !write_png(options_.screenshot, vga_.last_frame(), &error)) {
      complain(program_.name, error);
      saved = false;
    }
    if (!options_.wav.empty()) {
      // Sound after the last frame is rendered before the WAV file is finished, so the file
      // reaches the program's end.
      capture_sound(machine_);
      if (!wav_.finish(&error)) {
        complain(program_.name, error);
        saved = false;
      }
    }
    return saved;
  }

  const Program& program_;
  const HostOptions& options_;
  Machine machine_;
  Vga vga_{machine_};
  std::unique_ptr<Backend> backend_;  // after the machine: it may hold on to it
  HostConsole console_;
  std::vector<int16_t> audio_;
  WavWriter wav_;
};

}  // namespace

int run_program(int argc, char** argv, const Program& program) {
  HostOptions options;
  const std::string error = parse_host_options(argc, argv, options);
  if (!error.empty()) {
    complain(program.name, error + " (try --help)");
    return kUsageExit;
  }
  if (options.help) {
    const std::string dir_default =
        program.files_beside_program ? program.name + "'s own folder" : "the current directory";
    std::fputs(host_options_help(program.name, dir_default).c_str(), stdout);
    return 0;
  }
  // If the executable's folder cannot be found, this stays empty and execute falls back to the
  // current directory.
  if (options.dir.empty() && program.files_beside_program) options.dir = program_folder().string();
  // A write beyond the file-size limit then fails and is reported, leaving the old file whole.
  std::signal(SIGXFSZ, SIG_IGN);
  remove_temporaries_on_stop_signals();
  try {
    // Run is built inside the try, so an exception while building the machine is also reported as
    // a host failure.
    Run run(program, options);
    return run.execute();
  } catch (const std::exception& e) {
    complain(program.name, e.what());
    return kHostFailure;
  }
}

int run_program(int argc, char** argv, const char* name, void (*entry)(Machine&)) {
  // This form has no hooks and, without --dir, uses the current directory.
  return run_program(argc, argv, Program{name, entry, nullptr, nullptr});
}

}  // namespace pc
