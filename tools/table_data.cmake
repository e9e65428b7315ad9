# table_data(<target> NAMESPACE <ns> SOURCES <description files...>)
#
# Compiles data descriptions with datac at build time into a static library <target> whose
# header "<target>.h" declares every array in namespace <ns>. The description's checks run in
# the same step: a failing check stops the build, naming the feature and the pixel.
function(table_data target)
  cmake_parse_arguments(D "" "NAMESPACE" "SOURCES" ${ARGN})
  if(NOT D_NAMESPACE OR NOT D_SOURCES)
    message(FATAL_ERROR "table_data(${target}) needs NAMESPACE and SOURCES")
  endif()
  set(out_dir ${CMAKE_CURRENT_BINARY_DIR}/generated)
  file(MAKE_DIRECTORY ${out_dir})
  set(descriptions)
  foreach(s IN LISTS D_SOURCES)
    get_filename_component(abs ${s} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    list(APPEND descriptions ${abs})
  endforeach()
  set(font_dir ${PROJECT_SOURCE_DIR}/graphics/data)
  add_custom_command(
    OUTPUT ${out_dir}/${target}.h ${out_dir}/${target}.cpp
    COMMAND datac --name ${target} --namespace ${D_NAMESPACE} --out-dir ${out_dir}
            --font-dir ${font_dir} ${descriptions}
    DEPENDS datac ${descriptions} ${font_dir}/large.font ${font_dir}/medium.font ${font_dir}/small.font
    COMMENT "datac: compiling and checking ${target}"
    VERBATIM)
  add_library(${target} STATIC ${out_dir}/${target}.cpp ${out_dir}/${target}.h)
  target_include_directories(${target} PUBLIC ${out_dir})
endfunction()
