# Files replaced whole (library `atomic_file`), on their own: the data compiler, configured
# without the rest of the platform as well, writes its output with them too.
include_guard(GLOBAL)
add_library(atomic_file STATIC ${CMAKE_CURRENT_LIST_DIR}/atomic_file.cpp
                               ${CMAKE_CURRENT_LIST_DIR}/live_temporaries.cpp)
target_include_directories(atomic_file PUBLIC ${PROJECT_SOURCE_DIR})
