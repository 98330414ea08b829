# Fails when the plug-in DLL exports a name that is not one of its entry
# points, or lacks one of them. Reads the DLL's export table with objdump and
# compares C++ names by their demangled function name, so that every
# decoration of one operation (both constructor variants, the const and
# non-const overloads) counts as that operation. Then checks the DLL's version
# resource (MorviPLY_CheckVersionResource.cmake).
#
#   cmake -DDLL=MorviPLY.dll -DOBJDUMP=<objdump> -DCXXFILT=<c++filt>
#         -DWINDRES=<windres> -DVERSION=<major.minor.patch>
#         -P MorviPLY_CheckDllExports.cmake
cmake_minimum_required(VERSION 3.25)

foreach(var DLL OBJDUMP CXXFILT WINDRES VERSION)
  if(NOT ${var})
    message(FATAL_ERROR "${var} is not set")
  endif()
endforeach()

set(entry_points
  CreateConverterFactory
  morvi::PLY_Reader::PLY_Reader
  morvi::PLY_Reader::Parameters
  morvi::PLY_ReaderParameters::PLY_ReaderParameters
  morvi::internal::PLY_ReaderImpl::ReadFile
  morvi::internal::PLY_ReaderImpl::Transfer
  morvi::internal::PLYRM_HeaderParser::Parse
  morvi::internal::PLYGGeom_ITSConverter::Convert
  # The C# and Java entry points, undecorated.
  SWIGRegisterExceptionCallbacks_MorviPLY
  SWIGRegisterExceptionArgumentCallbacks_MorviPLY
  SWIGRegisterStringCallback_MorviPLY
  CSharp_morvi_new_PLY_ReaderParameters
  CSharp_morvi_delete_PLY_ReaderParameters
  CSharp_morvi_new_PLY_Reader
  CSharp_morvi_delete_PLY_Reader
  CSharp_morvi_PLY_Reader_Parameters
  CSharp_morvi_PLY_Reader_SetParameters
  CSharp_morvi_PLY_Reader_SWIGUpcast
  CSharp_morvi_PLY_ReaderParameters_SWIGUpcast
  Java_morvi_MorviPLYJNI_new_1PLY_1ReaderParameters
  Java_morvi_MorviPLYJNI_delete_1PLY_1ReaderParameters
  Java_morvi_MorviPLYJNI_new_1PLY_1Reader
  Java_morvi_MorviPLYJNI_delete_1PLY_1Reader
  Java_morvi_MorviPLYJNI_PLY_1Reader_1Parameters
  Java_morvi_MorviPLYJNI_PLY_1Reader_1SetParameters
  Java_morvi_MorviPLYJNI_PLY_1Reader_1SWIGUpcast
  Java_morvi_MorviPLYJNI_PLY_1ReaderParameters_1SWIGUpcast)

execute_process(COMMAND ${OBJDUMP} -p ${DLL}
  OUTPUT_VARIABLE dump RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${OBJDUMP} -p ${DLL} failed: ${result}")
endif()

# The named exports are the lines "\t[   n] name" of the table that follows
# the "[Ordinal/Name Pointer] Table" line, up to the first empty line.
string(REPLACE ";" "\\;" dump "${dump}")
string(REPLACE "\n" ";" lines "${dump}")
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

execute_process(COMMAND ${CXXFILT} ${names}
  OUTPUT_VARIABLE demangled RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${CXXFILT} failed: ${result}")
endif()
string(STRIP "${demangled}" demangled)
string(REPLACE ";" "\\;" demangled "${demangled}")
string(REPLACE "\n" ";" demangled "${demangled}")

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
