# tressolin_library(<folder under src> [USES <targets>...])
#
# Makes a library of the folder's sources, named after the folder ("rooms/mechanisms" gives rooms_mechanisms).
# Its include path holds a link to its own folder only, so a source can include no header but those of the
# libraries that it USES: an include that points the wrong way does not compile.
#
# USES is the folder's whole graph, not a hint: it may name only folders declared above it, and the build checks
# that the folder includes from each of them and from no other (cmake/CheckIncludes.cmake).
function(tressolin_library folder)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES")
  string(REPLACE "/" "_" name ${folder})
  set(source_dir ${PROJECT_SOURCE_DIR}/src/${folder})
  set(include_dir ${PROJECT_BINARY_DIR}/include/${name})

  foreach(use IN LISTS arg_USES)
    if(NOT TARGET ${use})
      message(FATAL_ERROR "src/${folder} USES ${use}, which is not declared above it")
    endif()
  endforeach()

  file(GLOB headers CONFIGURE_DEPENDS RELATIVE ${source_dir} ${source_dir}/*.h)
  file(MAKE_DIRECTORY ${include_dir}/${folder})
  foreach(header IN LISTS headers)
    if(NOT IS_SYMLINK ${include_dir}/${folder}/${header})
      file(CREATE_LINK ${source_dir}/${header} ${include_dir}/${folder}/${header} SYMBOLIC)
    endif()
  endforeach()

  file(GLOB sources CONFIGURE_DEPENDS ${source_dir}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(sources)
    add_library(${name} STATIC ${sources})
    set(scope PUBLIC)
  else()
    add_library(${name} INTERFACE)
    set(scope INTERFACE)
  endif()
  target_include_directories(${name} ${scope} ${include_dir})
  target_link_libraries(${name} ${scope} ${arg_USES})
  # Deferred, so that sources added to the target later (the app's generated screen list) are checked too.
  cmake_language(EVAL CODE "cmake_language(DEFER CALL _tressolin_check_includes [[${folder}]] [[${arg_USES}]])")
endfunction()

function(_tressolin_check_includes folder uses)
  string(REPLACE "/" "_" name ${folder})
  set(source_dir ${PROJECT_SOURCE_DIR}/src/${folder})
  file(GLOB files ${source_dir}/*.h)
  get_target_property(type ${name} TYPE)
  if(NOT type STREQUAL "INTERFACE_LIBRARY")
    get_target_property(sources ${name} SOURCES)
    foreach(source IN LISTS sources)
      get_filename_component(source ${source} ABSOLUTE BASE_DIR ${source_dir})
      list(APPEND files ${source})
    endforeach()
  endif()
  # Libraries from outside (they have a namespace) are not folders of ours.
  list(FILTER uses EXCLUDE REGEX "::")
  set(stamp ${PROJECT_BINARY_DIR}/includes/${name}.checked)
  set(list ${PROJECT_BINARY_DIR}/includes/${name}.files)
  file(CONFIGURE OUTPUT ${list} CONTENT "${files}")
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} "-DFOLDER=${folder}" "-DUSES=${uses}" -DFILES=${list}
            -P ${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${files} ${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake ${PROJECT_SOURCE_DIR}/src/CMakeLists.txt
    COMMENT "Checking the includes of src/${folder}" VERBATIM)
  add_custom_target(${name}_includes DEPENDS ${stamp})
  add_dependencies(${name} ${name}_includes)
endfunction()
