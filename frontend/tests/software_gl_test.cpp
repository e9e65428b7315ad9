/*
 * Feeds typical GL_RENDERER strings to is_software_gl and checks which are recognised as CPU
 * drivers.
 */
#include "frontend/software_gl.h"

#include <gtest/gtest.h>

namespace frontend {
namespace {

TEST(SoftwareGl, CpuDriversAreToldFromTheirRendererString) {
  struct Case {
    const char* renderer;
    bool software;
  } const cases[] = {
      {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
      {"softpipe", true},
      {"Mesa DRI swrast", true},
      {"Software Rasterizer", true},
      {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
      {"AMD Radeon RX 580 Series (polaris10, LLVM 15.0.6, DRM 3.49, 6.1.0)", false},
      {"NVIDIA GeForce GTX 1060/PCIe/SSE2", false},
      {"", false},
  };
  // The AMD string contains "LLVM" but no listed word and must read false; the empty string
  // matches nothing.
  for (const Case& c : cases) EXPECT_EQ(is_software_gl(c.renderer), c.software) << c.renderer;
}

}  // namespace
}  // namespace frontend
