// The colours of table7's switches, as the rules' and the physics' tests meet them.
#pragma once

#include <cstdint>

namespace table7::test::colour {

constexpr uint8_t kTopLane1 = 0xCB, kRampEntry = 0xF0, kRampExit = 0xF1, kRightGhostLane = 0xF2;
constexpr uint8_t kLeftGhostLane = 0xF3, kAxeRamp = 0xF4, kSpiderRamp = 0xF5, kWispRamp = 0xF6;
constexpr uint8_t kLadderTarget = 0xF7, kPoisonTarget = 0xF8, kSplitSwitch = 0xF9, kBloodTarget1 = 0xFA;

}  // namespace table7::test::colour
