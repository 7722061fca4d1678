# Runs the layer check on a small tree with one fault of each kind and a few
# includes that keep to the layers; passes when exactly the faults are listed.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/ExpectFaults.cmake)
set(tree ${CMAKE_CURRENT_LIST_DIR}/layers)
expect_faults(
  "window \\(security\\) links top of a higher layer \\(app/shell\\)"
  "datalayer/frame/Mid.cpp \\(in mid\\) includes app/shell/Top.h of top, which mid does not link"
  "datalayer/frame/Mid.cpp includes platform/db/detail/Inner.h, inside another folder"
  "security/Window.cpp includes the Qt Widgets header <QDialog> below the window layers"
  " 4 includes or links break the layers"
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${tree} -DGRAPH=${tree}/Graph.cmake -P ${CMAKE_CURRENT_LIST_DIR}/../CheckLayers.cmake)
