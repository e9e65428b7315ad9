include(${CMAKE_CURRENT_LIST_DIR}/table_folder.cmake)

# A table program from its folder (tables/<name>/):
#
#   table_program(<name> [RULES <files...>] [PROGRAM <files in program/...>]
#                 DATA <description files in data/, in order...> [LIBS <targets...>])
#
# makes <name>_rows, the table's rows in every part of the engine (rows.cpp); <name>_data, the
# compiled and checked data in namespace <name>_data; <name>_music, its tune and sound theme
# (data/music.desc) in namespace <name>_music; <name>_rules, the RULES files on the engine,
# with <name>_player, the Player view of data/player.desc (namespace <name>); <name>_program,
# the PROGRAM files (program/main.cpp aside) on the rules and the data; and the program <name>
# (program/main.cpp with the launcher's resident parts and every table's tune) in bin/. LIBS:
# other data the program takes (table1_data for a table with table1's ball). A table whose rules
# are not written yet gets its rows, data and music alone; one without rows or music is refused.
function(table_program name)
  cmake_parse_arguments(T "" "" "RULES;PROGRAM;DATA;LIBS" ${ARGN})
  check_table_folder(${CMAKE_CURRENT_SOURCE_DIR} ${name})
  add_library(${name}_rows STATIC rows.cpp)
  target_link_libraries(${name}_rows PUBLIC engine ${name}_data)

  list(TRANSFORM T_DATA PREPEND data/)
  table_data(${name}_data NAMESPACE ${name}_data SOURCES ${T_DATA})
  # The tune and sound theme, apart from the table's data: the launcher's driver takes them.
  table_data(${name}_music NAMESPACE ${name}_music SOURCES data/music.desc)
  target_include_directories(${name}_music PUBLIC ${PROJECT_SOURCE_DIR})

  if(NOT T_RULES)
    return()
  endif()
  # The rules' view of the table's part of the PlayerBlock, from its layout.
  if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/data/player.desc)
    message(FATAL_ERROR "${name}: no data/player.desc in ${CMAKE_CURRENT_SOURCE_DIR}: the rules "
                        "read the PlayerBlock through its layout (tables/README.md)")
  endif()
  table_data(${name}_player NAMESPACE ${name} SOURCES data/player.desc)
  target_link_libraries(${name}_player PUBLIC engine)
  add_library(${name}_rules STATIC ${T_RULES})
  target_link_libraries(${name}_rules PUBLIC engine ${name}_rows ${name}_player)

  list(TRANSFORM T_PROGRAM PREPEND program/)
  add_library(${name}_program STATIC ${T_PROGRAM})
  target_link_libraries(${name}_program PUBLIC ${name}_rules ${name}_data flipper_shape_data
                        ${T_LIBS})

  add_executable(${name} program/main.cpp)
  target_link_libraries(${name} PRIVATE ${name}_program music_driver table_list)
endfunction()

# One test executable of a table, <name>_<group>_tests, with the table's label, on the shared
# test support (engine/testing, and launcher/testing for whole games). PROGRAMS: the tests start the table's program and zantor from bin/ (the folder
# is TABLE_PROGRAMS).
#
#   table_test(<name> <group> SOURCES <files...> [LIBS <targets...>] [PROGRAMS])
function(table_test name group)
  cmake_parse_arguments(T "PROGRAMS" "" "SOURCES;LIBS" ${ARGN})
  module_test(NAME ${name}_${group}_tests LABEL ${name} SOURCES ${T_SOURCES}
              LIBS ${T_LIBS} ${name}_rows table_testing launcher_testing)
  if(T_PROGRAMS)
    target_compile_definitions(${name}_${group}_tests PRIVATE
                               TABLE_PROGRAMS="${CMAKE_RUNTIME_OUTPUT_DIRECTORY}")
    add_dependencies(${name}_${group}_tests ${name} zantor)
  endif()
endfunction()
