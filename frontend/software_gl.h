// Whether OpenGL is drawn by the CPU. Such a driver (no GPU: a virtual X server, a remote
// desktop, a laptop's fallback) spends several times what SDL's own software renderer needs
// for the same picture.
#pragma once

#include <string_view>

namespace frontend {

// From the driver's GL_RENDERER string, e.g. "llvmpipe (LLVM 15.0.6, 256 bits)".
bool is_software_gl(std::string_view gl_renderer);

}  // namespace frontend
