# ccache with the source folder as base dir, so that a fresh clone in another
# folder reuses the objects of an earlier build. No sloppiness on include
# times: ccache's check of a header changed during a compile keeps an object
# built from a file being edited out of the cache.
find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  set(launcher ${CMAKE_COMMAND} -E env
      CCACHE_BASEDIR=${CMAKE_SOURCE_DIR}
      CCACHE_NOHASHDIR=true
      CCACHE_SLOPPINESS=pch_defines,time_macros
      ${CCACHE_PROGRAM})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${launcher})
endif()
