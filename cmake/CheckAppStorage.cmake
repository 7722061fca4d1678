# Fails when a file under app/ includes the database layer: windows reach
# stored data through the data and security layers.
# Run with -DSOURCE_DIR=<source root>.
cmake_minimum_required(VERSION 3.25)
file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/app/*.h ${SOURCE_DIR}/app/*.cpp)
set(offenders "")
foreach(source IN LISTS sources)
  file(STRINGS ${SOURCE_DIR}/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]platform/db/")
  if(includes)
    list(APPEND offenders ${source})
  endif()
endforeach()
if(offenders)
  list(JOIN offenders "\n  " listed)
  message(FATAL_ERROR "These files under app/ include platform/db/ (use the data or security layer):\n  ${listed}")
endif()
message(STATUS "No file under app/ includes platform/db/")
