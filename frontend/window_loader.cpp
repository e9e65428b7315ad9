// The runtime's window: the window module, found beside the program (or, for the suite's
// programs in the build's tests folder, where the build made it), on the machine.
#include "frontend/window_loader.h"

#include <dlfcn.h>

#include <memory>

#include "frontend/machine_host.h"
#include "platform/program_folder.h"
#include "platform/window.h"

namespace frontend {

OpenWindow load_window_module(const std::vector<std::filesystem::path>& candidates,
                              std::string* error) {
  for (const std::filesystem::path& path : candidates) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) continue;
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
      *error = std::string("cannot open a window: ") + dlerror();
      return nullptr;
    }
    if (void* entry = dlsym(module, kOpenWindowSymbol)) return reinterpret_cast<OpenWindow>(entry);
    *error = "cannot open a window: " + path.string() + " is not the window module";
    dlclose(module);
    return nullptr;
  }
  *error =
      std::string("cannot open a window: ") + WINDOW_MODULE_NAME + " is missing beside the program";
  return nullptr;
}

namespace {

// The module's window with the host it talks to, which must outlive it.
class LoadedWindow final : public pc::Backend {
 public:
  LoadedWindow(std::unique_ptr<WindowHost> host, std::unique_ptr<pc::Backend> window)
      : host_(std::move(host)), window_(std::move(window)) {}
  void present(pc::Machine& machine, const pc::Frame& frame) override {
    window_->present(machine, frame);
  }

 private:
  std::unique_ptr<WindowHost> host_;
  std::unique_ptr<pc::Backend> window_;
};

}  // namespace
}  // namespace frontend

namespace pc {

std::unique_ptr<Backend> make_window_backend(Machine& machine, const WindowOptions& options,
                                             std::string* error) {
  std::vector<std::filesystem::path> candidates;
  if (const auto folder = program_folder(); !folder.empty())
    candidates.push_back(folder / WINDOW_MODULE_NAME);
  candidates.emplace_back(WINDOW_MODULE_BUILT);
  const frontend::OpenWindow open = frontend::load_window_module(candidates, error);
  if (open == nullptr) return nullptr;
  auto host = std::make_unique<frontend::MachineHost>(machine);
  std::unique_ptr<Backend> window(open(*host, options, error));
  if (!window) return nullptr;
  return std::make_unique<frontend::LoadedWindow>(std::move(host), std::move(window));
}

}  // namespace pc

#if defined(__SANITIZE_ADDRESS__)
// SDL's D-Bus connection (screen saver, input methods) keeps the library's state until the
// process ends, which the leak checker would report in every program that opens a window.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
#endif
