# What the DLL checks share: the names of a committed list, the lines that
# objdump prints of a DLL, and names demangled. Included by
# MorviPLY_CheckDllExports.cmake and MorviPLY_CheckDllImports.cmake.

# The C++ function names of the list `theFile` (one name a line, "#" lines
# left out), each without its parameters, so that every decoration of one
# operation (both constructor variants, the const and non-const overloads,
# the integer type a Windows compiler gives to a size) counts as that one.
function(morviply_listed_functions theFile theResult)
  file(STRINGS ${theFile} listed REGEX "^[^#]")
  set(functions)
  foreach(line IN LISTS listed)
    string(REGEX REPLACE "\\(.*$" "" function "${line}")
    list(APPEND functions "${function}")
  endforeach()
  list(REMOVE_DUPLICATES functions)
  if(NOT functions)
    message(FATAL_ERROR "no name read from ${theFile}")
  endif()
  set(${theResult} "${functions}" PARENT_SCOPE)
endfunction()

# The lines of `objdump -p` on the DLL, as a list.
function(morviply_dll_dump_lines theResult)
  execute_process(COMMAND ${OBJDUMP} -p ${DLL}
    OUTPUT_VARIABLE dump RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${OBJDUMP} -p ${DLL} failed: ${result}")
  endif()
  string(REPLACE ";" "\\;" dump "${dump}")
  string(REPLACE "\n" ";" lines "${dump}")
  set(${theResult} "${lines}" PARENT_SCOPE)
endfunction()

# The names demangled by c++filt, one for each, in their order.
function(morviply_demangle theNames theResult)
  execute_process(COMMAND ${CXXFILT} ${theNames}
    OUTPUT_VARIABLE demangled RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${CXXFILT} failed: ${result}")
  endif()
  string(STRIP "${demangled}" demangled)
  string(REPLACE ";" "\\;" demangled "${demangled}")
  string(REPLACE "\n" ";" demangled "${demangled}")
  set(${theResult} "${demangled}" PARENT_SCOPE)
endfunction()
