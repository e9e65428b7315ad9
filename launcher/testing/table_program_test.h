// The game tests of a table program: its folder of programs and the checks every table makes.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "launcher/testing/game_play.h"

namespace engine::test {

class TableProgramTest : public ProgramDir {
 protected:
  using ProgramDir::ProgramDir;

  // A demo ends at a key held past a bonus count (a key tapped while the demo counts a bonus is
  // read by no frame): the program's status is 0, not the frame limit's 124.
  void expect_demo_ends_at_a_key() {
    const std::string keys = script("1500 down a\n2000 up a\n");
    const Outcome demo =
        run(table_, "--frames 3000 --input " + keys + " -- D---------------------------Z311");
    EXPECT_EQ(demo.status, 0) << demo.output;
  }
};

}  // namespace engine::test
