# The tables of tables/tables.cmake as the sources take them: headers made at configure time in
# the build folder's generated/tables/ (interface library table_list):
#   table_count.h  tables::kTableCount
#   table_rows.h   tables::kTableRows, each table's rows() from tables/<name>/rows.h
#   table_tunes.h  tables::kTableTunes, each table's tune from tables/<name>/data/music.desc
#   table_sounds.h tables::kTableSounds, each table's sound effects from the same file
# The music is compiled by datac into <name>_music.h (library <name>_music, cmake/table.cmake).
include(${PROJECT_SOURCE_DIR}/tables/tables.cmake)

set(TABLE_LIST_DIR ${CMAKE_BINARY_DIR}/generated)
set(rows_includes "")
set(rows_list "")
set(music_includes "")
set(music_libs "")
set(tune_list "")
set(sounds_list "")
foreach(table ${TABLES})
  string(APPEND rows_includes "#include \"tables/${table}/rows.h\"\n")
  string(APPEND rows_list "    ${table}::rows,\n")
  string(APPEND music_includes "#include \"${table}_music.h\"\n")
  list(APPEND music_libs ${table}_music)
  string(APPEND tune_list "    &${table}_music::tune,\n")
  string(APPEND sounds_list "    &${table}_music::sounds,\n")
endforeach()
list(LENGTH TABLES TABLE_COUNT)

set(made "// Made by the build from tables/tables.cmake.")
file(CONFIGURE OUTPUT ${TABLE_LIST_DIR}/tables/table_count.h CONTENT
"${made}\n#pragma once\n\nnamespace tables {\n\ninline constexpr int kTableCount = ${TABLE_COUNT};\n\n}  // namespace tables\n")
file(CONFIGURE OUTPUT ${TABLE_LIST_DIR}/tables/table_rows.h CONTENT
"${made}\n#pragma once\n\n${rows_includes}\nnamespace tables {\n\ninline constexpr engine::TableProfile (*kTableRows[])() = {\n${rows_list}};\n\n}  // namespace tables\n")
file(CONFIGURE OUTPUT ${TABLE_LIST_DIR}/tables/table_tunes.h CONTENT
"${made}\n#pragma once\n\n${music_includes}\nnamespace tables {\n\ninline constexpr const launcher::TuneScore* kTableTunes[] = {\n${tune_list}};\n\n}  // namespace tables\n")
file(CONFIGURE OUTPUT ${TABLE_LIST_DIR}/tables/table_sounds.h CONTENT
"${made}\n#pragma once\n\n${music_includes}\nnamespace tables {\n\ninline constexpr const launcher::TableSounds* kTableSounds[] = {\n${sounds_list}};\n\n}  // namespace tables\n")

add_library(table_list INTERFACE)
target_include_directories(table_list INTERFACE ${TABLE_LIST_DIR} ${PROJECT_SOURCE_DIR})
target_link_libraries(table_list INTERFACE ${music_libs})
