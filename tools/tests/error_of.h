// The error a datac step stops with, for the tests that hold each fault to its message.
#pragma once

#include <stdexcept>
#include <string>

namespace datac {

// The error a step throws; empty when it succeeds.
template <typename Step>
std::string error_of(Step step) {
  try {
    step();
  } catch (const std::runtime_error& e) {
    return e.what();
  }
  return {};
}

}  // namespace datac
