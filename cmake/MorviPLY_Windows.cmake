# What the Windows build adds once every target is made: version resources,
# stripped DLLs with their debug information beside them, and the tests that
# only mean something on Windows. Included at the end of the top-level
# CMakeLists.txt, after the install rules.
if(NOT MORVIPLY_WINDOWS)
  return()
endif()

# --- Version resources --------------------------------------------------------
# VERSIONINFO from the project's version: what the file's properties and
# installers show.
function(morviply_version_resource target file_type description)
  if(file_type STREQUAL "VFT_APP")
    set(prefix "")
    set(suffix ${CMAKE_EXECUTABLE_SUFFIX})
  else()
    set(prefix "${CMAKE_SHARED_LIBRARY_PREFIX}")
    set(suffix ${CMAKE_SHARED_LIBRARY_SUFFIX})
  endif()
  set(MORVIPLY_RC_NAME ${prefix}${target})
  set(MORVIPLY_RC_FILE_NAME ${MORVIPLY_RC_NAME}${suffix})
  set(MORVIPLY_RC_FILE_TYPE ${file_type})
  set(MORVIPLY_RC_DESCRIPTION "${description}")
  set(rc ${PROJECT_BINARY_DIR}/version/${target}.rc)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/MorviPLY_Version.rc.in ${rc} @ONLY)
  target_sources(${target} PRIVATE ${rc})
endfunction()

morviply_version_resource(MorviPLY VFT_DLL "PLY reader plug-in for MorviCore")
morviply_version_resource(MorviCore VFT_DLL "MorviCore host library")
if(TARGET MorviCoreBindings)
  morviply_version_resource(MorviCoreBindings VFT_DLL "C# and Java bindings of MorviCore")
endif()
if(TARGET morviply)
  morviply_version_resource(morviply VFT_APP "Reads PLY files through the MorviPLY plug-in")
endif()

# --- Stripped DLLs --------------------------------------------------------------
# The installed DLLs and programs lose their DWARF debug information, ten
# times the size of the code, and their symbol tables to a FILE.debug beside
# each, which the stripped file names in its .gnu_debuglink section, where
# debuggers look for it. The build tree keeps everything. Done at install
# time, after whatever rules installed the files: the installed copies of
# these targets are found in the list of files installed so far, wherever
# they went. Microsoft's toolchain writes its debug information to .pdb files
# to begin with.
if(MORVIPLY_INSTALL AND MORVIPLY_MINGW AND CMAKE_OBJCOPY AND CMAKE_OBJDUMP)
  set(stripped $<TARGET_FILE_NAME:MorviPLY> $<TARGET_FILE_NAME:MorviCore>)
  foreach(target IN ITEMS MorviCoreBindings morviply)
    if(TARGET ${target})
      list(APPEND stripped $<TARGET_FILE_NAME:${target}>)
    endif()
  endforeach()
  install(CODE "
    include(\"${PROJECT_SOURCE_DIR}/cmake/MorviPLY_StripDebug.cmake\")
    morviply_strip_installed(\"${CMAKE_OBJCOPY}\" \"${CMAKE_OBJDUMP}\" \"${stripped}\")"
    ALL_COMPONENTS)
endif()

if(NOT MORVIPLY_TESTS)
  return()
endif()

# --- Tests ---------------------------------------------------------------------
if(MORVIPLY_MINGW)
  # The exported-symbol check of the DLL, by its export table, the check of
  # its imports from the host, and the version resource of each file, read
  # back from the file by the resource compiler.
  string(REGEX REPLACE "objdump$" "c++filt" MORVIPLY_CXXFILT "${CMAKE_OBJDUMP}")
  add_test(NAME MorviPLY_DllExports COMMAND ${CMAKE_COMMAND}
    -DDLL=$<TARGET_FILE:MorviPLY> -DENTRY_POINTS=${PROJECT_SOURCE_DIR}/tests/plugin/EntryPoints.txt
    -DOBJDUMP=${CMAKE_OBJDUMP} -DCXXFILT=${MORVIPLY_CXXFILT}
    -DWINDRES=${CMAKE_RC_COMPILER} -DVERSION=${PROJECT_VERSION}
    -P ${PROJECT_SOURCE_DIR}/cmake/MorviPLY_CheckDllExports.cmake)
  set_tests_properties(MorviPLY_DllExports PROPERTIES LABELS "windows;exports")
  # What the DLL takes of the host library, by its import table.
  add_test(NAME MorviPLY_DllHostImports COMMAND ${CMAKE_COMMAND}
    -DDLL=$<TARGET_FILE:MorviPLY> -DHOST=$<TARGET_FILE_NAME:MorviCore>
    -DHOST_IMPORTS=${PROJECT_SOURCE_DIR}/tests/plugin/HostImports.txt
    -DOBJDUMP=${CMAKE_OBJDUMP} -DCXXFILT=${MORVIPLY_CXXFILT}
    -P ${PROJECT_SOURCE_DIR}/cmake/MorviPLY_CheckDllImports.cmake)
  set_tests_properties(MorviPLY_DllHostImports PROPERTIES LABELS "windows;imports")
  set(versioned MorviCore)
  foreach(target IN ITEMS MorviCoreBindings morviply)
    if(TARGET ${target})
      list(APPEND versioned ${target})
    endif()
  endforeach()
  foreach(target IN LISTS versioned)
    add_test(NAME ${target}_VersionResource COMMAND ${CMAKE_COMMAND}
      -DFILE=$<TARGET_FILE:${target}> -DWINDRES=${CMAKE_RC_COMPILER} -DVERSION=${PROJECT_VERSION}
      -P ${PROJECT_SOURCE_DIR}/cmake/MorviPLY_CheckVersionResource.cmake)
    set_tests_properties(${target}_VersionResource PROPERTIES LABELS windows)
  endforeach()

  # The install strips: installs into a folder of the build tree and looks.
  if(MORVIPLY_INSTALL)
    list(JOIN stripped "," stripped_names)
    add_test(NAME MorviPLY_InstalledStripped COMMAND ${CMAKE_COMMAND}
      -DBUILD=${PROJECT_BINARY_DIR} -DPREFIX=${PROJECT_BINARY_DIR}/install-check
      -DOBJDUMP=${CMAKE_OBJDUMP} -DOBJCOPY=${CMAKE_OBJCOPY} -DFILES=${stripped_names}
      -P ${PROJECT_SOURCE_DIR}/cmake/MorviPLY_CheckInstalledStripped.cmake)
    set_tests_properties(MorviPLY_InstalledStripped PROPERTIES LABELS windows)
  endif()
endif()

# A program that holds a file open for writing, for the host tests' file
# sharing case; it goes beside them.
if(TARGET MorviPLY_host_tests)
  add_executable(MorviPLY_HoldFileOpen ${PROJECT_SOURCE_DIR}/tests/windows/HoldFileOpen.cpp)
  morviply_wide_main(MorviPLY_HoldFileOpen)
  morviply_warnings(MorviPLY_HoldFileOpen)
  add_dependencies(MorviPLY_host_tests MorviPLY_HoldFileOpen)
endif()

if(TARGET morviply)
  # The command-line host loads the plug-in as a Windows host does, with
  # LoadLibraryW and GetProcAddress; it fails when a sample does not read.
  # The samples go by relative name: CLI11 takes a Windows argument that
  # starts with '/' for an option.
  file(GLOB MORVIPLY_SAMPLES CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/samples
    ${PROJECT_SOURCE_DIR}/samples/*.ply)
  add_test(NAME morviply.WindowsSamples COMMAND morviply --no-progress ${MORVIPLY_SAMPLES}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}/samples)
  set_tests_properties(morviply.WindowsSamples PROPERTIES LABELS "windows;tool")

  # File names outside ASCII, on the command line and in the output.
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  add_test(NAME morviply.WindowsWidePaths
    COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tests/windows/wide_paths.py
            $<TARGET_FILE:morviply> ${PROJECT_SOURCE_DIR}/samples/cube.ply ${CMAKE_CROSSCOMPILING_EMULATOR})
  set_tests_properties(morviply.WindowsWidePaths PROPERTIES LABELS "windows;tool")

  # The same output as the Linux build's, file by file, over the corpus and
  # the samples.
  set(MORVIPLY_LINUX_MORVIPLY "" CACHE FILEPATH
    "The Linux build's morviply, for the test that compares its output with morviply.exe's")
  if(MORVIPLY_LINUX_MORVIPLY)
    add_test(NAME morviply.CorpusParity
      COMMAND bash ${PROJECT_SOURCE_DIR}/tests/windows/corpus-parity
              ${MORVIPLY_LINUX_MORVIPLY} $<TARGET_FILE:morviply> ${CMAKE_CROSSCOMPILING_EMULATOR}
      WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
    set_tests_properties(morviply.CorpusParity PROPERTIES LABELS "windows;tool")
  endif()
endif()
