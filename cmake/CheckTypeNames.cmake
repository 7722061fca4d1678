# Fails when two headers define one name (class, struct, union, enum or using
# alias) in one namespace: both are linked into one program, and every inline
# function and template over the name would exist twice with two layouts.
# Forward declarations, types nested in classes or functions and names in an
# unnamed namespace define nothing shared. A header under a tests/ folder
# belongs to its own test program: it is compared with the shared headers and
# with the headers of its own folder only.
# Run with -DSOURCE_DIR=<source root>.
cmake_minimum_required(VERSION 3.25)

set(word "[A-Za-z_][A-Za-z0-9_]*")
# Comments, string and character literals, preprocessor lines (with their
# continuations): the leftmost match wins, as a lexer reads them.
set(noise "//[^\n]*|/\\*([^*]|\\*+[^*/])*\\*+/|\"([^\"\\\\\n]|\\\\.)*\"|'([^'\\\\\n]|\\\\.)*'|\n[ \t]*#([^\n]*\\\\\n)*[^\n]*")
# What the walk needs, on text whose words are parted by one blank: namespaces
# opened, types defined (the keyword, then words, the last of them not "final"
# being the name, a base clause and the body), aliases, and braces.
set(opening_namespace " namespace [A-Za-z0-9_:]+ {")
set(unnamed_namespace " namespace {")
set(defined_type " (class|struct|union|enum)( ${word})+ (: [^~{}]*)?{")
set(alias " using ${word} =")
set(token "${opening_namespace}|${unnamed_namespace}|${defined_type}|${alias}|[{}]")

# The names defined at namespace scope in `file`, as "ns::Name".
function(defined_names file out)
  file(READ ${file} text)
  string(PREPEND text "\n")
  # CMake's lists split at ";" and keep "[...]" together: a statement ends at "~".
  string(REPLACE ";" " ~ " text "${text}")
  string(REGEX REPLACE "[][]" " " text "${text}")
  string(REGEX REPLACE "${noise}" " " text "${text}")
  string(REGEX REPLACE "([{}=:])" " \\1 " text "${text}")
  string(REGEX REPLACE "[ \t\r\n]+" " " text "${text}")
  string(REPLACE " : : " "::" text "${text}")
  string(REGEX MATCHALL "${token}" tokens "${text}")
  set(scopes "")  # one entry per open brace: a namespace's name, "-" for an unnamed one, "." for anything else
  set(names "")
  foreach(t IN LISTS tokens)
    if(t STREQUAL "}")
      list(POP_BACK scopes)
      continue()
    endif()
    if(t STREQUAL "{")
      list(APPEND scopes ".")
      continue()
    endif()
    if(t MATCHES "^ namespace ([A-Za-z0-9_:]+) {$")
      # "namespace a::b {" opens both, and its one brace closes both.
      list(APPEND scopes "${CMAKE_MATCH_1}")
      continue()
    endif()
    if(t STREQUAL " namespace {")
      list(APPEND scopes "-")
      continue()
    endif()
    set(opens FALSE)
    if(t MATCHES "^ using (${word}) =$")
      set(name ${CMAKE_MATCH_1})
    else()
      set(opens TRUE)
      string(REGEX REPLACE " : .*" "" head "${t}")
      string(REGEX REPLACE " {$" "" head "${head}")
      string(REGEX REPLACE " final$" "" head "${head}")
      string(REGEX MATCH "${word}$" name "${head}")
      # "enum class" alone, "class final": no name to share
      if(head MATCHES "^ (class|struct|union|enum)( (class|struct))?$")
        set(name "")
      endif()
    endif()
    # Only at namespace scope: no class, function or unnamed namespace around it.
    if(name AND NOT scopes MATCHES "(^|;)[.-](;|$)")
      list(JOIN scopes "::" where)
      list(APPEND names "${where}::${name}")
    endif()
    if(opens)
      list(APPEND scopes ".")
    endif()
  endforeach()
  list(REMOVE_DUPLICATES names)
  set(${out} ${names} PARENT_SCOPE)
endfunction()

file(GLOB tops RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*)
set(headers "")
foreach(top IN LISTS tops)
  # Not the build folders, nor the build scripts with their checks' test trees.
  if(IS_DIRECTORY ${SOURCE_DIR}/${top} AND NOT top MATCHES "^(\\.|build|cmake$)"
     AND NOT EXISTS ${SOURCE_DIR}/${top}/CMakeCache.txt)
    file(GLOB_RECURSE found RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/${top}/*.h)
    list(APPEND headers ${found})
  endif()
endforeach()
list(SORT headers)

set(faults "")
set(keys "")
foreach(header IN LISTS headers)
  # Which program sees the header: all of them, or one test program.
  set(group "-")
  if(header MATCHES "^(.*/)?tests/")
    cmake_path(GET header PARENT_PATH group)
  endif()
  defined_names(${SOURCE_DIR}/${header} names)
  foreach(name IN LISTS names)
    string(MAKE_C_IDENTIFIER "${name}" key)
    foreach(earlier IN LISTS DEFINED_${key})
      string(REPLACE "|" ";" earlier "${earlier}")
      list(GET earlier 0 other)
      list(GET earlier 1 other_group)
      if(other_group STREQUAL "-" OR group STREQUAL "-" OR other_group STREQUAL group)
        list(APPEND faults "${name} is defined in ${other} and in ${header}")
      endif()
    endforeach()
    list(APPEND DEFINED_${key} "${header}|${group}")
  endforeach()
endforeach()

if(faults)
  list(LENGTH faults count)
  list(JOIN faults "\n  " listed)
  message(FATAL_ERROR "${count} names are defined by two headers:\n  ${listed}")
endif()
list(LENGTH headers count)
message(STATUS "No two of the ${count} headers define one name")
