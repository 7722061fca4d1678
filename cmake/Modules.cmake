include(GoogleTest)

set(NV_PCH_HEADERS <QtCore/QString> <QtCore/QStringList> <QtCore/QVariant>
    <QtCore/QDateTime> <QtCore/QList> <QtCore/QHash> <memory> <optional> <string>
    <vector> <functional>)
set(NV_PCH_WIDGETS_HEADERS <QtWidgets/QApplication> <QtWidgets/QWidget> <QtWidgets/QDialog>
    <QtWidgets/QPushButton> <QtWidgets/QLineEdit> <QtWidgets/QComboBox> <QtWidgets/QLabel>
    <QtWidgets/QBoxLayout> <QtWidgets/QGridLayout> <QtWidgets/QCheckBox> <QtWidgets/QHeaderView>
    <QtWidgets/QMdiArea> <QtWidgets/QMdiSubWindow> <QtGui/QKeyEvent>)
set(NV_PCH_TESTS_HEADERS <gtest/gtest.h> <QtCore/QFile> <QtCore/QDir> <QtCore/QTemporaryDir>)

# Helpers shared by every module: warnings, the shared precompiled headers and
# the one test program per module.

# nv_pch(<target> CORE|WIDGETS|TESTS): the target compiles with the shared
# precompiled header of its kind, built once for the whole build: Qt Core and
# the standard library; plus Qt Widgets for controls/ and app/; plus GoogleTest
# for the test programs.
function(nv_pch target kind)
  string(TOLOWER ${kind} kind)
  set(host nv_pch_${kind})
  if(NOT TARGET ${host})
    set(source ${CMAKE_BINARY_DIR}/pch/${kind}.cpp)
    file(WRITE ${source} "// The host of the shared precompiled header.\n")
    add_library(${host} STATIC ${source})
    nv_warnings(${host})
    set(headers ${NV_PCH_HEADERS})
    if(kind STREQUAL "core")
      target_link_libraries(${host} PRIVATE Qt6::Core)
    else()
      target_link_libraries(${host} PRIVATE Qt6::Widgets)
      list(APPEND headers ${NV_PCH_WIDGETS_HEADERS})
    endif()
    if(kind STREQUAL "tests")
      target_link_libraries(${host} PRIVATE GTest::gtest)
      list(APPEND headers ${NV_PCH_TESTS_HEADERS})
    endif()
    target_precompile_headers(${host} PRIVATE ${headers})
  endif()
  target_precompile_headers(${target} REUSE_FROM ${host})
endfunction()

function(nv_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow
    -Wnon-virtual-dtor -Wold-style-cast -Wcast-align -Woverloaded-virtual
    -Wimplicit-fallthrough -Winvalid-pch)
  target_compile_definitions(${target} PRIVATE QT_NO_NARROWING_CONVERSIONS_IN_CONNECT)
endfunction()

# nv_module(<target> SOURCES ... DEPENDS ...)
# A static library of one folder; its folder is its include root's parent, so
# headers are included as "<folder>/<header>.h" from the source root.
function(nv_module target)
  cmake_parse_arguments(M "" "" "SOURCES;DEPENDS" ${ARGN})
  add_library(${target} STATIC ${M_SOURCES})
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${M_DEPENDS})
  cmake_path(RELATIVE_PATH CMAKE_CURRENT_SOURCE_DIR BASE_DIRECTORY ${CMAKE_SOURCE_DIR} OUTPUT_VARIABLE folder)
  if(folder MATCHES "^(controls|app)/")
    nv_pch(${target} WIDGETS)
  else()
    nv_pch(${target} CORE)
  endif()
  nv_warnings(${target})
endfunction()

# nv_tests(<name> SOURCES ... DEPENDS ... [SERIAL] [TIMEOUT <seconds>]): one
# GoogleTest program; CTest runs each of its cases as a test of its own, named
# <name>.<Suite>.<Case>. The cases are listed when ctest starts (not at build
# time, so that linking stays fast). SERIAL runs every case of the program alone.
set(NV_TEST_TIMEOUT 300 CACHE STRING "Seconds a test case may run before CTest stops it")
function(nv_tests name)
  cmake_parse_arguments(T "SERIAL" "TIMEOUT" "SOURCES;DEPENDS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${T_DEPENDS} nv_testsupport GTest::gtest GTest::gmock)
  nv_pch(${name} TESTS)
  nv_warnings(${name})
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT ${NV_TEST_TIMEOUT})
  endif()
  set_target_properties(${name} PROPERTIES NV_TEST_PROGRAM TRUE NV_TEST_TIMEOUT ${T_TIMEOUT})
  if(T_SERIAL)
    nv_serial_tests(${name})
  endif()
  # Registered at the end of the folder, so that nv_serial_tests() may follow.
  cmake_language(EVAL CODE "cmake_language(DEFER CALL _nv_register_tests ${name})")
endfunction()

# nv_serial_tests(<program> [CASES <pattern>...]): the cases that contend for a
# file lock or for the processor, run while no other test runs. Patterns are
# GoogleTest filters of "Suite.Case" ("*" and "?" match); no CASES: the whole program.
function(nv_serial_tests program)
  cmake_parse_arguments(S "" "" "CASES" ${ARGN})
  if(S_CASES)
    set_property(TARGET ${program} APPEND PROPERTY NV_SERIAL_CASES ${S_CASES})
  else()
    set_property(TARGET ${program} PROPERTY NV_SERIAL_CASES "*")
  endif()
endfunction()

function(_nv_register_tests name)
  get_target_property(timeout ${name} NV_TEST_TIMEOUT)
  get_target_property(serial ${name} NV_SERIAL_CASES)
  set(common TEST_PREFIX "${name}." NO_PRETTY_VALUES DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120)
  set(properties TIMEOUT ${timeout} ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  if(NOT serial)
    gtest_discover_tests(${name} ${common} PROPERTIES ${properties})
    return()
  endif()
  list(JOIN serial ":" patterns)
  if(NOT patterns STREQUAL "*")
    gtest_discover_tests(${name} ${common} TEST_FILTER "-${patterns}" PROPERTIES ${properties})
  endif()
  gtest_discover_tests(${name} ${common} TEST_FILTER "${patterns}" PROPERTIES ${properties} RUN_SERIAL TRUE)
endfunction()

# nv_query_file(OUTPUT <file> [TARGET <name>] SOURCES <file.sql>...): builds a
# stored-query file (Norvanta.QDF, Custom.QDF) from text sources, one query a
# file named by the file without extension, in the order given.
function(nv_query_file)
  cmake_parse_arguments(Q "" "OUTPUT;TARGET" "SOURCES" ${ARGN})
  if(NOT Q_TARGET)
    get_filename_component(name ${Q_OUTPUT} NAME)
    string(MAKE_C_IDENTIFIER "querydefs_${name}" Q_TARGET)
  endif()
  add_custom_command(OUTPUT ${Q_OUTPUT}
    COMMAND qdfbuild ${Q_OUTPUT} ${Q_SOURCES}
    DEPENDS qdfbuild ${Q_SOURCES}
    COMMENT "Building stored queries ${Q_OUTPUT}"
    VERBATIM)
  add_custom_target(${Q_TARGET} ALL DEPENDS ${Q_OUTPUT})
endfunction()
