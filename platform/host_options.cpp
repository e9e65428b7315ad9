/*
 * Parses the host command line into HostOptions. Options come first, each as --name=value or
 * --name value, and everything after -- becomes the DOS command tail. The first error stops the
 * parse and its message is returned; an empty string means success.
 */
#include "platform/host_options.h"

#include <charconv>
#include <string_view>

#include "platform/dos.h"
#include "platform/quoted.h"

namespace pc {
namespace {

template <typename T>
bool parse_number(std::string_view text, T& value, T min) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return ec == std::errc() && ptr == end && value >= min;
}

}  // namespace

std::string parse_host_options(int argc, const char* const* argv, HostOptions& out) {
  int i = 1;
  for (; i < argc; ++i) {
    std::string_view arg = argv[i];
    if (arg == "--") {
      // Skips the -- itself, so the tail loop starts after it.
      ++i;
      break;
    }
    std::string_view value;
    bool has_value = false;
    // Only a long option is split at the first '=': --dir=a=b gives the value a=b. A short option
    // keeps its '=' and is then unknown.
    if (const size_t eq = arg.find('='); arg.starts_with("--") && eq != std::string_view::npos) {
      value = arg.substr(eq + 1);
      arg = arg.substr(0, eq);
      has_value = true;
    }
    // Without an '=' value the next argument is taken, whatever it is: --dir --headless names a
    // directory called --headless.
    auto take_value = [&]() -> bool {
      if (has_value) return true;
      if (i + 1 >= argc) return false;
      value = argv[++i];
      return true;
    };
    const std::string name(arg);
    if (arg == "--headless" || arg == "--fullscreen" || arg == "--help" || arg == "-h") {
      if (has_value) return name + " takes no value";
      if (arg == "--headless") out.headless = true;
      if (arg == "--fullscreen") out.fullscreen = true;
      if (arg == "--help" || arg == "-h") out.help = true;
    } else if (arg == "--frames" || arg == "--scale") {
      if (!take_value()) return name + " needs a number";
      if (arg == "--frames") {
        uint64_t n = 0;
        // A minimum of 1 refuses --frames 0.
        if (!parse_number(value, n, uint64_t(1)))
          return "--frames needs a positive whole number, not " + quoted_input(value);
        out.frames = n;
      } else if (!parse_number(value, out.scale, 1) || out.scale > kMaxScale) {
        return "--scale needs a whole number from 1 to " + std::to_string(kMaxScale) + ", not " +
               quoted_input(value);
      }
    } else if (arg == "--input" || arg == "--screenshot" || arg == "--dir" || arg == "--wav") {
      // An empty value is refused too, as in --dir= .
      if (!take_value() || value.empty()) return name + " needs a file name";
      std::string& field = arg == "--input"        ? out.input
                           : arg == "--screenshot" ? out.screenshot
                           : arg == "--dir"        ? out.dir
                                                   : out.wav;
      field = value;
    } else {
      // argv[i] rather than arg, so the message shows the argument whole, with any =value.
      return "unknown option " + quoted_input(argv[i]) + " (the DOS command line goes after --)";
    }
  }
  // Each argument gets a leading space, so arguments A and B give the tail " A B".
  for (; i < argc; ++i) {
    out.tail += ' ';
    out.tail += argv[i];
  }
  // The length counts those leading spaces.
  if (out.tail.size() > Dos::kMaxTail)
    return "the DOS command line after -- has " + std::to_string(out.tail.size()) +
           " characters with its leading spaces; DOS takes at most 126";
  // Checked after every option is read, so --wav and --headless may come in either order.
  if (!out.wav.empty() && !out.headless)
    return "--wav needs --headless (the window plays the sound itself)";
  return {};
}

std::string host_options_help(const std::string& program, const std::string& dir_default) {
  return "usage: " + program +
         " [host options] [-- DOS command line]\n"
         "\n"
         "host options:\n"
         "  --headless          no window and no sound device; runs as fast as it can\n"
         "  --frames N          end after N displayed frames with exit code 124\n"
         "  --input FILE        scripted input by frame number (see README.md)\n"
         "  --screenshot FILE   write the last displayed frame as PNG at the end\n"
         "  --dir DIR           the DOS current directory (default: " +
         dir_default +
         ")\n"
         "  --wav FILE          write the sound to a WAV file (with --headless)\n"
         "  --scale N           window size: N (1-16) times the picture (default: fit the "
         "desktop)\n"
         "  --fullscreen        full-screen window\n"
         "  --help              this text\n"
         "\n"
         "Everything after -- is the program's DOS command line (at most 126 characters).\n";
}

}  // namespace pc
