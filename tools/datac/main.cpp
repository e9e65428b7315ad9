// datac: compiles data descriptions into a C++ header and source, after running their checks.
//   datac --name <library> --namespace <ns> --out-dir <dir> [--font-dir <dir>] <description>...
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "checks.h"
#include "emit.h"
#include "parser.h"
#include "platform/atomic_file.h"
#include "platform/live_temporaries.h"
#include "text_file.h"

namespace {

// Rewrites a file only when its text changes, so unchanged data does not rebuild its users.
void write_if_changed(const std::string& path, const std::string& text) {
  try {
    if (datac::read_file(path) == text) return;
  } catch (const std::runtime_error&) {
  }
  // Replaced whole or not at all: a failed or stopped build leaves the older output, never a
  // cut-off one.
  std::string error;
  std::optional<pc::AtomicFile> file = pc::AtomicFile::create_for(path, &error);
  if (!file) throw std::runtime_error("datac: cannot write " + error);
  if (!file->write_all(text.data(), text.size()) || !file->commit())
    throw std::runtime_error("datac: cannot write " + path + ": " + std::strerror(errno));
}

int usage() {
  std::cerr << "usage: datac --name <library> --namespace <ns> --out-dir <dir> [--font-dir <dir>] "
               "<description>...\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string name, ns, out_dir;
  datac::CompileOptions options;
  std::vector<std::string> files;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto value = [&](std::string& into) {
      if (i + 1 >= argc) return false;
      into = argv[++i];
      return true;
    };
    if (a == "--name") {
      if (!value(name)) return usage();
    } else if (a == "--namespace") {
      if (!value(ns)) return usage();
    } else if (a == "--out-dir") {
      if (!value(out_dir)) return usage();
    } else if (a == "--font-dir") {
      if (!value(options.font_dir)) return usage();
    } else if (a.rfind("--", 0) == 0) return usage();
    else files.push_back(a);
  }
  if (name.empty() || ns.empty() || out_dir.empty() || files.empty()) return usage();
  // A write beyond the file-size limit then fails and is reported instead of ending datac.
  std::signal(SIGXFSZ, SIG_IGN);
  pc::remove_temporaries_on_stop_signals();
  try {
    std::vector<datac::DescriptionSource> sources;
    for (const std::string& f : files) sources.push_back(datac::load_description(f));
    datac::Model model = datac::compile_description(sources, options);
    std::vector<std::string> failures = datac::run_checks(model);
    for (const std::string& f : failures) std::cerr << f << "\n";
    if (!failures.empty()) {
      std::cerr << "datac: " << failures.size() << " check(s) failed for " << name << "\n";
      return 1;
    }
    datac::EmittedCode code = datac::emit_code(model, name, ns, files);
    write_if_changed(out_dir + "/" + name + ".h", code.header);
    write_if_changed(out_dir + "/" + name + ".cpp", code.source);
  } catch (const std::exception& e) {
    std::cerr << e.what() << "\n";
    return 1;
  }
  return 0;
}
