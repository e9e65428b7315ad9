#include "platform/host_console.h"

#include <unistd.h>

namespace pc {

void HostConsole::write(std::string_view text) {
  if (text.empty()) return;
  // Unbuffered, as a DOS console is: a watcher sees each line when it is written.
  std::fwrite(text.data(), 1, text.size(), out_);
  std::fflush(out_);
  line_open_ = text.back() != '\n';
}

void HostConsole::close_open_line() {
  if (line_open_ && isatty(fileno(out_))) {
    std::fputc('\n', out_);
    std::fflush(out_);
  }
  line_open_ = false;
}

}  // namespace pc
