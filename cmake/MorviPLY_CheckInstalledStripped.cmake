# Installs the build into PREFIX, twice (a second install finds the files up
# to date or copies them again: either way their debug information must
# survive), and fails unless each installed file named in FILES holds no DWARF
# and names in its .gnu_debuglink a NAME.debug beside it that holds it.
#
#   cmake -DBUILD=<build tree> -DPREFIX=<folder> -DOBJDUMP=<objdump>
#         -DOBJCOPY=<objcopy> -DFILES=MorviPLY.dll,MorviCore.dll
#         -P MorviPLY_CheckInstalledStripped.cmake
cmake_minimum_required(VERSION 3.25)

foreach(var BUILD PREFIX OBJDUMP OBJCOPY FILES)
  if(NOT ${var})
    message(FATAL_ERROR "${var} is not set")
  endif()
endforeach()
string(REPLACE "," ";" FILES "${FILES}")

file(REMOVE_RECURSE ${PREFIX})
foreach(round 1 2)
  execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
    OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "install into ${PREFIX} failed:\n${output}")
  endif()
endforeach()

function(sections file out)
  execute_process(COMMAND ${OBJDUMP} -h ${file} OUTPUT_VARIABLE text RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${OBJDUMP} -h ${file} failed: ${result}")
  endif()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

set(problems)
set(checked 0)
foreach(name IN LISTS FILES)
  file(GLOB_RECURSE installed ${PREFIX}/*/${name} ${PREFIX}/${name})
  foreach(file IN LISTS installed)
    math(EXPR checked "${checked} + 1")
    sections(${file} text)
    if(text MATCHES "[ \t]\\.debug_info[ \t]")
      list(APPEND problems "${file} still holds debug information")
    endif()
    if(NOT EXISTS ${file}.debug)
      list(APPEND problems "${file}.debug is missing")
      continue()
    endif()
    sections(${file}.debug text)
    if(NOT text MATCHES "[ \t]\\.debug_info[ \t]")
      list(APPEND problems "${file}.debug holds no debug information")
    endif()
    set(link ${PREFIX}/${name}.link)
    execute_process(COMMAND ${OBJCOPY} --dump-section .gnu_debuglink=${link} ${file} ${link}.copy
      OUTPUT_QUIET ERROR_QUIET RESULT_VARIABLE result)
    if(result EQUAL 0)
      file(STRINGS ${link} linked LIMIT_COUNT 1)
      file(REMOVE ${link} ${link}.copy)
    else()
      set(linked "")
    endif()
    if(NOT linked STREQUAL "${name}.debug")
      list(APPEND problems "${file} links to '${linked}', not to ${name}.debug")
    endif()
  endforeach()
endforeach()

if(checked EQUAL 0)
  message(FATAL_ERROR "the install put none of ${FILES} into ${PREFIX}")
endif()
if(problems)
  list(JOIN problems "\n  " problems)
  message(FATAL_ERROR "installed into ${PREFIX}:\n  ${problems}")
endif()
message(STATUS "${checked} installed files stripped, each with its .debug beside it")
