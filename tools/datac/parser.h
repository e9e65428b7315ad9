// Reads data descriptions and carries out their drawing, in the order written.
#pragma once

#include <string>
#include <vector>

#include "model.h"

namespace datac {

struct DescriptionSource {
  std::string file_name;  // for messages
  std::string text;
  std::string directory;  // where files it names are looked up
};

struct CompileOptions {
  std::string font_dir;  // large.font, medium.font and small.font for picture text
};

// Throws std::runtime_error "file:line: message" on the first fault.
Model compile_description(const std::vector<DescriptionSource>& sources,
                          const CompileOptions& options);
DescriptionSource load_description(const std::string& path);

}  // namespace datac
