# What the build makes of the system it targets and the compiler it uses,
# decided here alone. Included by the top-level CMakeLists.txt after its
# options and before any target is made. The rest of the build asks:
#   MORVIPLY_WINDOWS        the target is Windows (MinGW or Microsoft's compiler)
#   MORVIPLY_WINDOWS_CROSS  Windows, cross-built on Debian with MinGW-w64: the
#                           dependencies come from the build machine's packages
#   MORVIPLY_MINGW          Windows with the MinGW-w64 toolchain, whose GNU
#                           binutils (objdump, objcopy) read and strip the files
#   MORVIPLY_MSVC_FLAGS     the compiler takes Microsoft's options (cl, clang-cl)
# and calls morviply_warnings(target) for the project's own targets, and
# morviply_wide_main(target) for a program whose entry point is wmain. How
# Windows binaries are named, linked and placed is set here too, for every
# target made after it, whether the build is cross or native.

if(WIN32)
  set(MORVIPLY_WINDOWS ON)
else()
  set(MORVIPLY_WINDOWS OFF)
endif()
if(MORVIPLY_WINDOWS AND MINGW)
  set(MORVIPLY_MINGW ON)
else()
  set(MORVIPLY_MINGW OFF)
endif()
if(MORVIPLY_MINGW AND CMAKE_CROSSCOMPILING)
  set(MORVIPLY_WINDOWS_CROSS ON)
else()
  set(MORVIPLY_WINDOWS_CROSS OFF)
endif()
if(MSVC)
  set(MORVIPLY_MSVC_FLAGS ON)
else()
  set(MORVIPLY_MSVC_FLAGS OFF)
endif()

# mimalloc is a Debian package on Linux; the cross build has none, and a
# native Windows build may bring one (vcpkg's, say) and turn this on. The
# sanitizer builds put the C allocator beneath the host allocator's wrapper
# whatever the option says, also when turned on in a build folder configured
# before: the sanitizers see its blocks, not mimalloc's.
if(MORVIPLY_WINDOWS)
  set(morviply_mimalloc_default OFF)
else()
  set(morviply_mimalloc_default ON)
endif()
option(MORVIPLY_MIMALLOC "Serve the host allocator from mimalloc (needs the mimalloc package)"
  ${morviply_mimalloc_default})
if(MORVIPLY_SANITIZE OR MORVIPLY_TSAN OR MORVIPLY_FUZZ)
  set(MORVIPLY_MIMALLOC OFF)
endif()

if(MORVIPLY_MSVC_FLAGS AND (MORVIPLY_SANITIZE OR MORVIPLY_TSAN))
  message(FATAL_ERROR "MORVIPLY_SANITIZE and MORVIPLY_TSAN need GCC or Clang: Microsoft's "
    "compiler has neither UndefinedBehaviorSanitizer nor ThreadSanitizer")
endif()

if(MORVIPLY_MSVC_FLAGS)
  # Sources are UTF-8; __cplusplus tells the truth; standard conformance.
  add_compile_options(/utf-8 /Zc:__cplusplus /permissive-)
endif()

# Warnings for the project's own targets only, in each compiler's words.
function(morviply_warnings target)
  if(MORVIPLY_MSVC_FLAGS)
    target_compile_options(${target} PRIVATE /W4)
    if(MORVIPLY_WERROR)
      target_compile_options(${target} PRIVATE /WX)
    endif()
  else()
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
    if(MORVIPLY_WERROR)
      target_compile_options(${target} PRIVATE -Werror)
    endif()
  endif()
endfunction()

# A program whose entry point is wmain, which takes its arguments as UTF-16;
# Microsoft's linker finds that entry point by itself.
function(morviply_wide_main target)
  if(MORVIPLY_MINGW)
    target_link_options(${target} PRIVATE -municode)
  endif()
endfunction()

if(MORVIPLY_WINDOWS)
  # Windows finds a program's DLLs in the program's own folder: everything
  # that runs goes into one.
  set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
  # The version resources are compiled by the resource compiler: windres with
  # MinGW, rc with Microsoft's tools.
  enable_language(RC)
  # DLLs carry Windows names (MorviPLY.dll), not MinGW's "lib" before them;
  # import libraries keep it.
  set(CMAKE_SHARED_LIBRARY_PREFIX "")
endif()
if(MORVIPLY_MINGW)
  # The GCC run time (libgcc, libstdc++, winpthread) is linked into every DLL
  # and program, so that none of the MinGW run-time DLLs has to be found
  # beside them.
  add_link_options(-static)
endif()
if(MORVIPLY_WINDOWS_CROSS)
  include(${CMAKE_CURRENT_LIST_DIR}/MorviPLY_CrossBuild.cmake)
endif()
