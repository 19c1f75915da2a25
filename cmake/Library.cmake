# tressolin_library(<folder under src> [USES <targets>...])
#
# Makes a library of the folder's sources, named after the folder ("rooms/common" gives rooms_common).
# Its include path holds a link to its own folder only, so a source can include no header but those of the
# libraries that it USES: an include that points the wrong way does not compile.
function(tressolin_library folder)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES")
  string(REPLACE "/" "_" name ${folder})
  set(source_dir ${PROJECT_SOURCE_DIR}/src/${folder})
  set(include_dir ${PROJECT_BINARY_DIR}/include/${name})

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
endfunction()
