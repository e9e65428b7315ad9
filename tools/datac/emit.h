// Writes the C++ header and source that hold a description's data as named constant arrays.
#pragma once

#include <string>
#include <vector>

#include "model.h"

namespace datac {

struct EmittedCode {
  std::string header;
  std::string source;
};

// `name` is the library's name (the header is "<name>.h"); `ns` the namespace of every array.
EmittedCode emit_code(const Model& model, const std::string& name, const std::string& ns,
                      const std::vector<std::string>& source_files);

}  // namespace datac
