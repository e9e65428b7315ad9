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

// The table of a table's constant rows, built at compile time and kept for the program's run:
// the profile refers to it.
template <const auto& rows>
inline constexpr PlayfieldEventTable events_of = playfield_event_table(rows);

}  // namespace engine
