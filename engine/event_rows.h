// A table's playfield events as rows: a run of trigger colours and the handler they share.
#pragma once

#include <span>

#include "engine/effects_table.h"

namespace engine {

struct EventRow {
  int first;
  int last;
  EventHandler handler;
};

// Colours of no row are ignored.
constexpr PlayfieldEventTable playfield_event_table(std::span<const EventRow> rows) {
  PlayfieldEventBuilder at;
  for (const EventRow& row : rows)
    for (int colour = row.first; colour <= row.last; ++colour) at(colour) = row.handler;
  return at.table;
}

}  // namespace engine
