// The host options every program reads before `--`, and the help it prints.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_words.h"
#include "platform/host_options.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const FuzzWords line("table1", data, size);
  pc::HostOptions options;
  const std::string error = pc::parse_host_options(line.argc(), line.argv.data(), options);
  if (error.empty() && options.help) pc::host_options_help("table1");
  return 0;
}
