# Fails when a Windows file lacks a version resource that gives VERSION
# (major.minor.patch) as both its numeric and its text file and product
# version. Reads the resource back from the file with the resource compiler.
#
#   cmake -DFILE=MorviPLY.dll -DWINDRES=<windres> -DVERSION=0.2.0
#         -P MorviPLY_CheckVersionResource.cmake
# Also included by MorviPLY_CheckDllExports.cmake, with the same variables.
cmake_minimum_required(VERSION 3.25)

foreach(var FILE WINDRES VERSION)
  if(NOT ${var})
    message(FATAL_ERROR "${var} is not set")
  endif()
endforeach()

execute_process(COMMAND ${WINDRES} -J coff -O rc -i ${FILE}
  OUTPUT_VARIABLE resources ERROR_VARIABLE errors RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${WINDRES} cannot read the resources of ${FILE}: ${errors}")
endif()
string(REPLACE "." ", " numbers "${VERSION}")
get_filename_component(name ${FILE} NAME)
set(missing)
foreach(expected
    "FILEVERSION ${numbers}, 0"
    "PRODUCTVERSION ${numbers}, 0"
    "VALUE \"FileVersion\", \"${VERSION}\""
    "VALUE \"ProductVersion\", \"${VERSION}\""
    "VALUE \"OriginalFilename\", \"${name}\"")
  string(FIND "${resources}" "${expected}" at)
  if(at EQUAL -1)
    list(APPEND missing "  ${expected}")
  endif()
endforeach()
if(missing)
  list(JOIN missing "\n" missing)
  message(FATAL_ERROR "${FILE}: the version resource lacks\n${missing}\nResources:\n${resources}")
endif()
message(STATUS "${FILE}: version resource ${VERSION}")
