// SetupConfig: the 10-byte settings record of config.pin, which the launcher reads.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace setup {

constexpr int kConfigSize = 10;

// Menu ranges of the bytes the menus set.
constexpr uint8_t kCardCount = 4;
constexpr uint8_t kPortCount = 6;
constexpr uint8_t kIrqCount = 7;
constexpr uint8_t kDmaCount = 4;

// card_type values.
constexpr uint8_t kCardNone = 0;
constexpr uint8_t kCardSoundBlasterPro = 1;
constexpr uint8_t kCardGravis = 2;
constexpr uint8_t kCardSoundBlaster = 3;

struct SetupConfig {
  uint8_t keep0 = 0;
  uint8_t card_type = kCardNone;
  uint8_t port_choice = 3;
  uint8_t irq_choice = 4;
  uint8_t midi_irq_choice = 2;
  uint8_t dma_choice = 1;
  uint8_t keep6 = 1, keep7 = 0, keep8 = 1, keep9 = 1;

  std::array<uint8_t, kConfigSize> bytes() const;
};

// The record as read from the first `size` bytes of `data`: bytes the file does not supply keep
// the built-in defaults, and a menu byte out of its menu's range is taken as its default (the
// settings line indexes its texts with them). The kept bytes are taken exactly as read.
SetupConfig config_from_bytes(const uint8_t* data, size_t size);

}  // namespace setup
