# check_table_folder(<folder> <name>): a table states its own rows and music (its tune and sound
# theme); a folder without them is refused, never filled in with another table's.
function(check_table_folder folder name)
  foreach(file rows.h rows.cpp data/music.desc)
    if(NOT EXISTS ${folder}/${file})
      message(FATAL_ERROR "${name}: no ${file} in ${folder}: every table states its own rows, "
                          "tune and sounds (tables/README.md)")
    endif()
  endforeach()
endfunction()

# Run as a script (cmake -DFOLDER=<folder> -DNAME=<name> -P table_folder.cmake): the check alone.
if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  check_table_folder(${FOLDER} ${NAME})
endif()
