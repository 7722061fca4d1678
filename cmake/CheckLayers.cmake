# Holds the sources to the layers of the build. Fails when
#  - a file includes a header of a library or program its own does not link
#    (directly or through the libraries it links);
#  - a file includes a header under another folder's detail/;
#  - a library links a library of a higher layer;
#  - a file below the window layers includes a Qt Widgets class header.
# A header belongs to the targets that compile the .cpp beside it, else to the
# targets with sources in its folder (or the nearest folder above).
# Run with -DSOURCE_DIR=<source root> -DGRAPH=<build>/LayerGraph.cmake.
cmake_minimum_required(VERSION 3.25)
include(${GRAPH})

# The layers from the ground up; a library may link its own layer and below.
set(layers
  runtime platform library security datalayer/frame datalayer/company datalayer/ledger datalayer accounting
  controls printing "reports|exchange" app)

# Layers that hold no window: below controls/.
set(windowless runtime/ platform/ library/ security/ datalayer/ accounting/)
# The platform's message boxes and file dialogs, and the library's window
# calls, work on windows by their job.
set(windows_by_design platform/prompts/QtPrompter.cpp library/clsLibraryAPI.cpp library/clsListFileOpen.cpp)
# The one known exception: the security windows and the role restrictions on
# window controls, until they move to app/admin/.
set(windows_pending
  security/LibraryDialog.h security/LibraryDialog.cpp security/clsUIRoles.h security/clsUIRoles.cpp
  security/clsUsersWindows.cpp security/frmListUsers.cpp security/frmOpenUserRol.cpp security/frmOpenUserRoles.cpp
  security/frmOpenUsers.cpp security/frmdlgChangePassword.cpp security/frmdlgPassword.cpp)

function(layer_of dir out)
  set(rank 0)
  foreach(layer IN LISTS layers)
    if(dir MATCHES "^(${layer})(/|$)")
      set(${out} ${rank} PARENT_SCOPE)
      return()
    endif()
    math(EXPR rank "${rank} + 1")
  endforeach()
  set(${out} "" PARENT_SCOPE)
endfunction()

# What each target reaches through its links, itself included.
foreach(target IN LISTS NV_TARGETS)
  set(reach ${target})
  set(queue ${NV_${target}_LINKS})
  while(queue)
    list(POP_FRONT queue next)
    if(NOT next IN_LIST reach)
      list(APPEND reach ${next})
      list(APPEND queue ${NV_${next}_LINKS})
    endif()
  endwhile()
  set(REACH_${target} ${reach})
endforeach()

# Which targets compile each source, and the first target of each folder.
foreach(target IN LISTS NV_TARGETS)
  foreach(source IN LISTS NV_${target}_SOURCES)
    list(APPEND OWN_${source} ${target})
    cmake_path(GET source PARENT_PATH folder)
    if("${source}" MATCHES "^${NV_${target}_DIR}/")
      list(APPEND FOLDER_${folder} ${target})
    endif()
  endforeach()
endforeach()

function(owners_of file out)
  if(DEFINED OWN_${file})
    set(${out} ${OWN_${file}} PARENT_SCOPE)
    return()
  endif()
  string(REGEX REPLACE "\\.h$" ".cpp" beside "${file}")
  if(DEFINED OWN_${beside})
    set(${out} ${OWN_${beside}} PARENT_SCOPE)
    return()
  endif()
  if(NOT file MATCHES "\\.h$")
    set(${out} "" PARENT_SCOPE)
    return()
  endif()
  cmake_path(GET file PARENT_PATH folder)
  while(folder)
    if(DEFINED FOLDER_${folder})
      set(${out} ${FOLDER_${folder}} PARENT_SCOPE)
      return()
    endif()
    cmake_path(GET folder PARENT_PATH folder)
  endwhile()
  set(${out} "" PARENT_SCOPE)
endfunction()

set(faults "")

# Links only downward.
foreach(target IN LISTS NV_TARGETS)
  if(NV_${target}_TEST)
    continue()
  endif()
  layer_of("${NV_${target}_DIR}" own)
  if(own STREQUAL "")
    continue()
  endif()
  foreach(link IN LISTS NV_${target}_LINKS)
    layer_of("${NV_${link}_DIR}" other)
    if(NOT other STREQUAL "" AND other GREATER own)
      list(APPEND faults "${target} (${NV_${target}_DIR}) links ${link} of a higher layer (${NV_${link}_DIR})")
    endif()
  endforeach()
endforeach()

file(GLOB tops RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*)
set(files "")
foreach(top IN LISTS tops)
  if(IS_DIRECTORY ${SOURCE_DIR}/${top} AND NOT top MATCHES "^(\\.|build)")
    file(GLOB_RECURSE found RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/${top}/*.h ${SOURCE_DIR}/${top}/*.cpp)
    list(APPEND files ${found})
  endif()
endforeach()
foreach(file IN LISTS files)
  owners_of("${file}" mine)
  if(NOT mine)
    continue()
  endif()
  cmake_path(GET file PARENT_PATH folder)
  file(STRINGS ${SOURCE_DIR}/${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
  foreach(line IN LISTS lines)
    if(line MATCHES "include[ \t]*<(QtWidgets/)?([A-Za-z]+)>")
      set(class ${CMAKE_MATCH_2})
      if(NV_WIDGETS_INCLUDE AND EXISTS ${NV_WIDGETS_INCLUDE}/${class} AND NOT file MATCHES "/tests/"
         AND NOT file IN_LIST windows_by_design AND NOT file IN_LIST windows_pending)
        foreach(prefix IN LISTS windowless)
          if(file MATCHES "^${prefix}")
            list(APPEND faults "${file} includes the Qt Widgets header <${class}> below the window layers")
          endif()
        endforeach()
      endif()
      continue()
    endif()
    if(NOT line MATCHES "include[ \t]*\"([^\"]+)\"")
      continue()
    endif()
    set(header ${CMAKE_MATCH_1})
    if(NOT EXISTS ${SOURCE_DIR}/${header})
      if(NOT EXISTS ${SOURCE_DIR}/${folder}/${header})
        continue()  # a generated file
      endif()
      cmake_path(SET header NORMALIZE "${folder}/${header}")
    endif()
    if(header MATCHES "^(.*)/detail/")
      set(inside ${CMAKE_MATCH_1})
      if(NOT file MATCHES "^${inside}/")
        list(APPEND faults "${file} includes ${header}, inside another folder")
      endif()
    endif()
    owners_of("${header}" theirs)
    if(NOT theirs)
      continue()
    endif()
    list(REMOVE_DUPLICATES theirs)
    # Test programs and benchmarks may share a test's helper that has no source of its own.
    string(REGEX REPLACE "\\.h$" ".cpp" beside "${header}")
    if(header MATCHES "/tests/" AND NOT DEFINED OWN_${beside} AND (file MATCHES "/tests/" OR file MATCHES "^bench/"))
      continue()
    endif()
    # A source must reach the header from every target that compiles it; a
    # header from any target it belongs to.
    set(missed "")
    foreach(target IN LISTS mine)
      set(reached FALSE)
      foreach(owner IN LISTS theirs)
        if(owner IN_LIST REACH_${target})
          set(reached TRUE)
        endif()
      endforeach()
      if(NOT reached)
        list(APPEND missed ${target})
      endif()
    endforeach()
    if(missed AND (file MATCHES "\\.cpp$" OR missed STREQUAL mine))
      list(JOIN theirs "/" named)
      list(JOIN missed "/" by)
      list(APPEND faults "${file} (in ${by}) includes ${header} of ${named}, which ${by} does not link")
    endif()
  endforeach()
endforeach()

if(faults)
  list(REMOVE_DUPLICATES faults)
  list(LENGTH faults count)
  list(JOIN faults "\n  " listed)
  message(FATAL_ERROR "${count} includes or links break the layers:\n  ${listed}")
endif()
message(STATUS "Every include and link keeps to the layers")
