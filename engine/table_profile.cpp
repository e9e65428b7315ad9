/*
 * Builds a table's profile from the rows each engine part keeps for a table number.
 */
#include "engine/table_profile.h"

namespace engine {

TableProfile table_profile_for(int table_number) {
  return {flow_table_for(table_number), effects_table_for(table_number),
          physics_table_for(table_number), gfx::graphics_table_for(table_number)};
}

}  // namespace engine
