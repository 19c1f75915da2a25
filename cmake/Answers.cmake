# Turns content/answers.txt into "Answers.h", so that the locks, their clues and their hints share one answer.
set(answers_file ${PROJECT_SOURCE_DIR}/content/answers.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${answers_file})

file(STRINGS ${answers_file} answer_lines REGEX "^[A-Za-z]")
set(answers "")
foreach(line IN LISTS answer_lines)
  if(line MATCHES "^([A-Za-z0-9_]+) *= *([0-9]+( [0-9]+)*)$")
    string(REPLACE " " ", " values ${CMAKE_MATCH_2})
    string(APPEND answers "inline constexpr std::array ${CMAKE_MATCH_1}{${values}};\n")
  elseif(line MATCHES "^([A-Za-z0-9_]+) *= *([!-~]( [!-~])*)$")
    # A text, one character a word, so that art can quote each: {{Name.3}}.
    string(REPLACE " " "" text ${CMAKE_MATCH_2})
    string(REPLACE "\\" "\\\\" text "${text}")
    string(REPLACE "\"" "\\\"" text "${text}")
    string(APPEND answers "inline constexpr std::string_view ${CMAKE_MATCH_1}{\"${text}\"};\n")
  else()
    message(FATAL_ERROR "content/answers.txt: cannot read \"${line}\"")
  endif()
endforeach()

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/include/answers/Answers.h CONTENT
"// Made from content/answers.txt.
#pragma once
#include <array>
#include <string_view>
namespace Answers {
${answers}}
")
add_library(answers INTERFACE)
target_include_directories(answers INTERFACE ${PROJECT_BINARY_DIR}/include/answers)
