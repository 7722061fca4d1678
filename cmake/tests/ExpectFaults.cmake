# expect_faults(<expected>... COMMAND <command>...): runs a check on a test
# tree and fails unless it fails too, naming every expected fault (regular
# expressions, matched on its output with white space folded).
function(expect_faults)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "" "COMMAND")
  execute_process(COMMAND ${arg_COMMAND} RESULT_VARIABLE result ERROR_VARIABLE output OUTPUT_VARIABLE more)
  string(APPEND output "${more}")
  string(REGEX REPLACE "[ \t\r\n]+" " " output "${output}")
  if(result EQUAL 0)
    message(FATAL_ERROR "The check passed a tree with faults:\n${output}")
  endif()
  foreach(fault IN LISTS arg_UNPARSED_ARGUMENTS)
    if(NOT output MATCHES "${fault}")
      message(FATAL_ERROR "The check missed \"${fault}\":\n${output}")
    endif()
  endforeach()
endfunction()
