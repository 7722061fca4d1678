set(NV_PCH_HEADERS <QtCore/QString> <QtCore/QStringList> <QtCore/QVariant>
    <QtCore/QDateTime> <QtCore/QList> <QtCore/QHash> <memory> <optional> <string>
    <vector> <functional>)

# Helpers shared by every module: warnings, the Qt precompiled header and the
# one test program per module.

function(nv_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow
    -Wnon-virtual-dtor -Wold-style-cast -Wcast-align -Woverloaded-virtual
    -Wimplicit-fallthrough)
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
  target_precompile_headers(${target} PRIVATE ${NV_PCH_HEADERS})
  nv_warnings(${target})
endfunction()

# nv_tests(<name> SOURCES ... DEPENDS ...): one GoogleTest program registered with CTest.
function(nv_tests name)
  cmake_parse_arguments(T "" "" "SOURCES;DEPENDS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${T_DEPENDS} nv_testsupport GTest::gtest GTest::gmock)
  target_precompile_headers(${name} PRIVATE ${NV_PCH_HEADERS} <gtest/gtest.h>)
  nv_warnings(${name})
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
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
