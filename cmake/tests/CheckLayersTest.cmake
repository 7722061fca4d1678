# Runs the layer check on a small tree with one fault of each kind and a few
# includes that keep to the layers; passes when exactly the faults are listed.
cmake_minimum_required(VERSION 3.25)
set(tree ${CMAKE_CURRENT_LIST_DIR}/layers)
execute_process(
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${tree} -DGRAPH=${tree}/Graph.cmake -P ${CMAKE_CURRENT_LIST_DIR}/../CheckLayers.cmake
  RESULT_VARIABLE result ERROR_VARIABLE output OUTPUT_VARIABLE more)
string(APPEND output "${more}")
string(REGEX REPLACE "[ \t\r\n]+" " " output "${output}")
set(expected
  "window \\(security\\) links top of a higher layer \\(app/shell\\)"
  "datalayer/frame/Mid.cpp \\(in mid\\) includes app/shell/Top.h of top, which mid does not link"
  "datalayer/frame/Mid.cpp includes platform/db/detail/Inner.h, inside another folder"
  "security/Window.cpp includes the Qt Widgets header <QDialog> below the window layers"
  " 4 includes or links break the layers")
if(result EQUAL 0)
  message(FATAL_ERROR "The check passed a tree with faults:\n${output}")
endif()
foreach(fault IN LISTS expected)
  if(NOT output MATCHES "${fault}")
    message(FATAL_ERROR "The check missed \"${fault}\":\n${output}")
  endif()
endforeach()
