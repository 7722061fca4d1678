# Runs the type-name check on a small tree where two headers define one name in
# one namespace in five ways, beside declarations, nested and local types,
# unnamed namespaces, other namespaces, a specialization and one test header per
# test program; passes when exactly the five are listed.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/ExpectFaults.cmake)
expect_faults(
  "nv::Row is defined in other/Two.h and in shared/One.h"
  "nv::Alias is defined in other/Two.h and in shared/One.h"
  "nv::inner::Same is defined in other/Two.h and in shared/One.h"
  "nv::Kind is defined in shared/One.h and in x/tests/More.h"
  "nv::test::Fixture is defined in x/tests/Fixture.h and in x/tests/More.h"
  " 5 names are defined by two headers"
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_CURRENT_LIST_DIR}/typenames
          -P ${CMAKE_CURRENT_LIST_DIR}/../CheckTypeNames.cmake)
