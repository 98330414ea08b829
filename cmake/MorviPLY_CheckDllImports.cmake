# Fails when the plug-in DLL imports from the host library a name that the
# committed list of host imports does not hold. Reads the DLL's import table
# with objdump and compares C++ names by their demangled function name, as
# the export check does, so that the integer types a Windows compiler gives
# to a size (operator new(unsigned long long)) do not count as a difference.
# The Linux test checks the other way as well: every listed name imported.
#
#   cmake -DDLL=MorviPLY.dll -DHOST=MorviCore.dll
#         -DHOST_IMPORTS=<tests/plugin/HostImports.txt>
#         -DOBJDUMP=<objdump> -DCXXFILT=<c++filt>
#         -P MorviPLY_CheckDllImports.cmake
cmake_minimum_required(VERSION 3.25)

foreach(var DLL HOST HOST_IMPORTS OBJDUMP CXXFILT)
  if(NOT ${var})
    message(FATAL_ERROR "${var} is not set")
  endif()
endforeach()

include(${CMAKE_CURRENT_LIST_DIR}/MorviPLY_DllNames.cmake)
morviply_listed_functions(${HOST_IMPORTS} allowed)

# The names imported from the host are the lines "\tvma  hint  name" that
# follow "DLL Name: <HOST>", up to the first empty line.
morviply_dll_dump_lines(lines)
set(names)
set(in_table FALSE)
foreach(line IN LISTS lines)
  if(line MATCHES "^[ \t]*DLL Name: (.+)$")
    string(TOLOWER "${CMAKE_MATCH_1}" dll_name)
    string(TOLOWER "${HOST}" host_name)
    if(dll_name STREQUAL host_name)
      set(in_table TRUE)
    elseif(in_table)
      break()
    endif()
  elseif(in_table)
    if(line MATCHES "^[ \t]*[0-9a-fA-F]+[ \t]+[0-9]+[ \t]+([^ \t]+)")
      list(APPEND names "${CMAKE_MATCH_1}")
    elseif(line STREQUAL "" AND names)
      break()
    endif()
  endif()
endforeach()
if(NOT names)
  message(FATAL_ERROR "${DLL} imports nothing from ${HOST}: is ${HOST} the host library's file name?")
endif()

morviply_demangle("${names}" demangled)

set(unexpected)
list(LENGTH names count)
math(EXPR last "${count} - 1")
foreach(i RANGE ${last})
  list(GET names ${i} name)
  list(GET demangled ${i} readable)
  string(REGEX REPLACE "\\(.*$" "" function "${readable}")
  if(NOT function IN_LIST allowed)
    list(APPEND unexpected "  ${name}   (${readable})")
  endif()
endforeach()

if(unexpected)
  list(JOIN unexpected "\n" unexpected)
  message(FATAL_ERROR "${DLL} imports from ${HOST} names that ${HOST_IMPORTS} does not list:\n${unexpected}")
endif()
message(STATUS "${DLL}: ${count} names imported from ${HOST}, all listed")
