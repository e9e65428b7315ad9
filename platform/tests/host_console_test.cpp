/*
 * Checks that HostConsole ends a line left unfinished with a newline only when its output is a
 * terminal, and only once however often close_open_line is called. Each case writes through a
 * Channel, a raw pseudo-terminal or a pipe, then reads back every byte that arrived.
 */
#include "platform/host_console.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <termios.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace pc {
namespace {

// One end written through a FILE, the other read back: a pseudo-terminal (raw, so that the
// terminal passes the bytes as they are) or a pipe.
struct Channel {
  // The pseudo-terminal's master side or the pipe's read end; the destructor closes it.
  int read_fd = -1;
  std::FILE* out = nullptr;

  explicit Channel(bool terminal) {
    int write_fd = -1;
    if (terminal) {
      read_fd = posix_openpt(O_RDWR | O_NOCTTY);
      // On failure the constructor returns with out still null, which the test's ASSERT catches.
      if (read_fd < 0 || grantpt(read_fd) != 0 || unlockpt(read_fd) != 0) return;
      write_fd = open(ptsname(read_fd), O_RDWR | O_NOCTTY);
      termios mode{};
      tcgetattr(write_fd, &mode);
      // Raw mode stops the terminal from turning "\n" into "\r\n", so received() compares the
      // exact bytes written.
      cfmakeraw(&mode);
      tcsetattr(write_fd, TCSANOW, &mode);
    } else {
      int fds[2];
      if (pipe(fds) != 0) return;
      read_fd = fds[0];
      write_fd = fds[1];
    }
    out = fdopen(write_fd, "w");
  }
  ~Channel() {
    if (out) std::fclose(out);
    if (read_fd >= 0) close(read_fd);
  }
  std::string received() {
    // Non-blocking so the loop ends when no more bytes are waiting instead of hanging.
    fcntl(read_fd, F_SETFL, O_NONBLOCK);
    std::string text;
    char buffer[256];
    for (ssize_t n; (n = read(read_fd, buffer, sizeof buffer)) > 0;) text.append(buffer, size_t(n));
    return text;
  }
};

TEST(HostConsole, ClosesALineLeftOpenOnATerminalOnly) {
  struct Case {
    std::vector<std::string> writes;
    bool terminal;
    std::string expected;
  };
  // A line counts as open when the last text written does not end in a newline; an empty write
  // leaves "open" still open, and no writes at all add nothing.
  const Case cases[] = {
      {{"Music not connected"}, true, "Music not connected\n"},
      {{"Music not connected"}, false, "Music not connected"},
      {{"Type ZANTOR", " to start the game.\r\n"}, true, "Type ZANTOR to start the game.\r\n"},
      {{"one\n", "two"}, true, "one\ntwo\n"},
      {{"open", ""}, true, "open\n"},
      {{}, true, ""},
  };
  for (const Case& c : cases) {
    Channel channel(c.terminal);
    ASSERT_NE(channel.out, nullptr);
    HostConsole console(channel.out);
    for (const std::string& text : c.writes) console.write(text);
    console.close_open_line();
    console.close_open_line();  // once only
    EXPECT_EQ(channel.received(), c.expected)
        << (c.terminal ? "terminal: " : "pipe: ") << c.expected;
  }
}

}  // namespace
}  // namespace pc
