// How a table's rules plug into the engine, the part every table shares: the profile of its
// rows and data with the rows every table has (table_profile_with), and its kicker hook on its
// rules. A table's make_profile then sets only its own hooks and settings.
#pragma once

#include <cstdint>
#include <span>
#include <utility>

#include "engine/event_rows.h"
#include "engine/physics/picture.h"
#include "engine/table_data.h"

namespace engine {

// The kicker hook as the physics calls it, from the table's: it takes the ball's slot, with the
// probe pixel's offset or colour, or the offset and the table's rules, as it needs.
template <class Rules>
KickerHook kicker_hook(void (*hook)(GameState&, int slot), Rules&) {
  return [hook](PhysicsState& s, uint32_t, int, int slot) { hook(game_state(s), slot); };
}
template <class Rules>
KickerHook kicker_hook(void (*hook)(GameState&, uint32_t picture_offset, int slot), Rules&) {
  return [hook](PhysicsState& s, uint32_t offset, int, int slot) {
    hook(game_state(s), offset, slot);
  };
}
template <class Rules>
KickerHook kicker_hook(void (*hook)(GameState&, uint8_t colour, int slot), Rules&) {
  return [hook](PhysicsState& s, uint32_t offset, int, int slot) {
    hook(game_state(s), picture_colour(s.picture, int32_t(offset)), slot);
  };
}
template <class Rules>
KickerHook kicker_hook(void (*hook)(GameState&, Rules&, uint32_t picture_offset, int slot),
                       Rules& rules) {
  return [hook, &rules](PhysicsState& s, uint32_t offset, int, int slot) {
    hook(game_state(s), rules, offset, slot);
  };
}

// The profile refers to the data, the rules and the views: they must outlive it.
template <class Rules, class KickerFunction>
TableProfile bind_rules(TableProfile table_rows, gfx::ArtViews& views, const TableData& data,
                        const TableRows& rows, KickerFunction* on_kicker_hit, Rules& rules) {
  TableProfile profile = table_profile_with(std::move(table_rows), views, data, rows);
  profile.physics.on_kicker_hit = kicker_hook(on_kicker_hit, rules);
  return profile;
}

// What every table binds: its rows, its player block's start and attract lamps, its event rows
// (`kEvents`, an array of EventRow) and its kicker hook.
template <const auto& kEvents, class Rules, class KickerFunction>
TableProfile bind_rules(TableProfile table_rows, gfx::ArtViews& views, const TableData& data,
                        std::span<const uint8_t> player_block_start,
                        std::span<const uint8_t> attract_lamps, KickerFunction* on_kicker_hit,
                        Rules& rules) {
  return bind_rules(std::move(table_rows), views, data,
                    {player_block_start, attract_lamps, &events_of<kEvents>}, on_kicker_hit, rules);
}

// The same, with the table's flow hooks set by `use_rules`.
template <const auto& kEvents, class Rules, class KickerFunction>
TableProfile bind_rules(TableProfile table_rows, gfx::ArtViews& views, const TableData& data,
                        std::span<const uint8_t> player_block_start,
                        std::span<const uint8_t> attract_lamps, KickerFunction* on_kicker_hit,
                        Rules& rules, void (*use_rules)(FlowTable&)) {
  TableProfile profile = bind_rules<kEvents>(std::move(table_rows), views, data, player_block_start,
                                             attract_lamps, on_kicker_hit, rules);
  use_rules(profile.flow);
  return profile;
}

}  // namespace engine
