# morviply_strip_installed(OBJCOPY OBJDUMP NAMES): run at install time, moves
# the debug information and the symbol table of each installed file of one of
# NAMES (file names, no folder) to NAME.debug beside it and links the two by
# .gnu_debuglink. A DLL needs neither to run: its exports are a table of their
# own.
# A file that holds no DWARF (a Release build, or one stripped by an earlier
# install that found it up to date) is left as it is, and so is its .debug.
cmake_policy(VERSION 3.25)

function(morviply_strip_installed objcopy objdump names)
  set(debug_files)
  foreach(listed IN LISTS CMAKE_INSTALL_MANIFEST_FILES)
    # The list names files as installed, without the staging folder.
    set(file "$ENV{DESTDIR}${listed}")
    get_filename_component(name "${file}" NAME)
    if(NOT name IN_LIST names OR NOT EXISTS "${file}")
      continue()
    endif()
    get_filename_component(folder "${file}" DIRECTORY)
    set(debug "${file}.debug")
    execute_process(COMMAND ${objdump} -h "${file}" OUTPUT_VARIABLE sections
      RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
      message(FATAL_ERROR "${objdump} -h ${file} failed: ${result}")
    endif()
    if(sections MATCHES "[ \t]\\.debug_info[ \t]")
      message(STATUS "Stripping: ${file} (debug information in ${name}.debug)")
      # The link holds the debug file's name alone and its checksum, so the
      # pair may move together.
      foreach(step "--only-keep-debug;${name};${name}.debug"
                   "--strip-unneeded;--add-gnu-debuglink=${name}.debug;${name}")
        execute_process(COMMAND ${objcopy} ${step} WORKING_DIRECTORY "${folder}"
          RESULT_VARIABLE result)
        if(NOT result EQUAL 0)
          message(FATAL_ERROR "${objcopy} ${step} in ${folder} failed: ${result}")
        endif()
      endforeach()
    endif()
    if(EXISTS "${debug}")
      list(APPEND debug_files "${listed}.debug")
    endif()
  endforeach()
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES ${debug_files})
  set(CMAKE_INSTALL_MANIFEST_FILES "${CMAKE_INSTALL_MANIFEST_FILES}" PARENT_SCOPE)
endfunction()
