// What the tests of the description's named constants share: a description's generated header,
// and faulty descriptions each held to the start of the message it stops with.
#pragma once

#include <gtest/gtest.h>

#include <span>
#include <string>

#include "datac/emit.h"
#include "datac/parser.h"
#include "error_of.h"

namespace datac {

inline std::string header_of(const std::string& text) {
  return emit_code(compile_description({{"t.desc", text, "."}}, {}), "t", "t", {"t.desc"}).header;
}

struct DescriptionFault {
  std::string text, message;
};

inline void expect_faults(std::span<const DescriptionFault> cases) {
  for (const DescriptionFault& b : cases) {
    const std::string error = error_of([&] { compile_description({{"t.desc", b.text, "."}}, {}); });
    EXPECT_EQ(error.substr(0, b.message.size()), b.message) << b.text << " gives: " << error;
  }
}

}  // namespace datac
