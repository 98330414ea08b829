# Fails when the plug-in DLL exports a name that is not one of its entry
# points, or lacks one of them. Reads the DLL's export table with objdump and
# compares C++ names by their demangled function name, so that every
# decoration of one operation (both constructor variants, the const and
# non-const overloads) counts as that operation. Then checks the DLL's version
# resource (MorviPLY_CheckVersionResource.cmake).
#
#   cmake -DDLL=MorviPLY.dll -DENTRY_POINTS=<tests/plugin/EntryPoints.txt>
#         -DOBJDUMP=<objdump> -DCXXFILT=<c++filt>
#         -DWINDRES=<windres> -DVERSION=<major.minor.patch>
#         -P MorviPLY_CheckDllExports.cmake
cmake_minimum_required(VERSION 3.25)

foreach(var DLL ENTRY_POINTS OBJDUMP CXXFILT WINDRES VERSION)
  if(NOT ${var})
    message(FATAL_ERROR "${var} is not set")
  endif()
endforeach()

# The entry points by their function names: the list every export check
# reads.
include(${CMAKE_CURRENT_LIST_DIR}/MorviPLY_DllNames.cmake)
morviply_listed_functions(${ENTRY_POINTS} entry_points)

# The named exports are the lines "\t[   n] name" of the table that follows
# the "[Ordinal/Name Pointer] Table" line, up to the first empty line.
morviply_dll_dump_lines(lines)
set(names)
set(in_table FALSE)
foreach(line IN LISTS lines)
  if(line MATCHES "^\\[Ordinal/Name Pointer\\] Table")
    set(in_table TRUE)
  elseif(in_table)
    if(line MATCHES "^[ \t]*\\[ *[0-9]+\\] (.+)$")
      list(APPEND names "${CMAKE_MATCH_1}")
    else()
      break()
    endif()
  endif()
endforeach()
if(NOT names)
  message(FATAL_ERROR "${DLL} exports no names")
endif()

morviply_demangle("${names}" demangled)

set(unexpected)
set(found)
list(LENGTH names count)
math(EXPR last "${count} - 1")
foreach(i RANGE ${last})
  list(GET names ${i} name)
  list(GET demangled ${i} readable)
  string(REGEX REPLACE "\\(.*$" "" function "${readable}")
  if(function IN_LIST entry_points)
    list(APPEND found "${function}")
  else()
    list(APPEND unexpected "  ${name}   (${readable})")
  endif()
endforeach()

set(missing)
foreach(entry IN LISTS entry_points)
  if(NOT entry IN_LIST found)
    list(APPEND missing "  ${entry}")
  endif()
endforeach()

if(unexpected OR missing)
  list(JOIN unexpected "\n" unexpected)
  list(JOIN missing "\n" missing)
  message(FATAL_ERROR "${DLL}:\nexported but not an entry point:\n${unexpected}\n"
    "entry points not exported:\n${missing}")
endif()
message(STATUS "${DLL}: ${count} exported names, all entry points")

set(FILE ${DLL})
include(${CMAKE_CURRENT_LIST_DIR}/MorviPLY_CheckVersionResource.cmake)
