/*
 * Resolves the /proc/self/exe link to the executable's path; any error gives an empty path.
 */
#include "platform/program_folder.h"

namespace pc {

std::filesystem::path program_folder() {
  std::error_code ec;
  const std::filesystem::path self = std::filesystem::canonical("/proc/self/exe", ec);
  return ec ? std::filesystem::path() : self.parent_path();
}

}  // namespace pc
