/*
 * Turns the settings record into its ten bytes and back, filling bytes the input lacks from the
 * defaults and replacing each range-checked byte that is out of range by its default.
 */
#include "setup/config.h"

namespace setup {

std::array<uint8_t, kConfigSize> SetupConfig::bytes() const {
  // This order is the record's layout; config_from_bytes reads raw by the same indices.
  return {keep0,      card_type, port_choice, irq_choice, midi_irq_choice,
          dma_choice, keep6,     keep7,       keep8,      keep9};
}

namespace {

uint8_t in_range_or_default(uint8_t value, uint8_t count, uint8_t fallback) {
  return value < count ? value : fallback;
}

}  // namespace

SetupConfig config_from_bytes(const uint8_t* data, size_t size) {
  const SetupConfig defaults;
  std::array<uint8_t, kConfigSize> raw = defaults.bytes();
  // Bytes past the tenth are ignored and a short input keeps defaults for the rest; a size of 2
  // takes only keep0 and card_type from data.
  for (size_t i = 0; i < size && i < raw.size(); ++i) raw[i] = data[i];
  SetupConfig c;
  c.keep0 = raw[0];
  c.card_type = in_range_or_default(raw[1], kCardCount, defaults.card_type);
  c.port_choice = in_range_or_default(raw[2], kPortCount, defaults.port_choice);
  c.irq_choice = in_range_or_default(raw[3], kIrqCount, defaults.irq_choice);
  c.midi_irq_choice = raw[4];
  c.dma_choice = in_range_or_default(raw[5], kDmaCount, defaults.dma_choice);
  c.keep6 = raw[6];
  c.keep7 = raw[7];
  c.keep8 = raw[8];
  c.keep9 = raw[9];
  return c;
}

}  // namespace setup
