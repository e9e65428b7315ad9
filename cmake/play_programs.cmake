# `play_programs`: what a player needs and nothing more (the launcher, the table programs with
# their data, setup with its files), so that `make play` reaches the first game quickly.
add_custom_target(play_programs)
foreach(program zantor setup ${TABLES})
  if(TARGET ${program})
    add_dependencies(play_programs ${program})
  endif()
endforeach()

# Nothing of the tests or benchmarks may come into it: every command that builds it is listed,
# and none may link the test or benchmark libraries.
if(CMAKE_GENERATOR STREQUAL "Ninja" AND TARGET zantor)
  add_test(NAME PlayTargetBuildsNoTestProgram
           COMMAND sh -c "! ${CMAKE_MAKE_PROGRAM} -C '${CMAKE_BINARY_DIR}' -t commands play_programs | grep -E 'gtest|gmock|benchmark'")
  set_tests_properties(PlayTargetBuildsNoTestProgram PROPERTIES LABELS launcher)
endif()
