# Cross-compiles for 64-bit Windows with Debian's MinGW-w64 and runs the
# resulting programs under Wine. Usage:
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

# The -posix compilers: with the win32 thread model GCC 12 has no std::mutex,
# std::thread or std::call_once, which GoogleTest needs.
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

# Headers, libraries and CMake packages come from the MinGW sysroot alone, so
# the Windows compile never picks up a Linux one; programs are those of the
# build machine.
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Debian installs the 64-bit loader in Wine's own library folder, not on the
# PATH.
find_program(MORVIPLY_WINE64 NAMES wine64 HINTS /usr/lib/wine /usr/lib64/wine
  DOC "Wine's 64-bit loader, which runs the Windows test programs")
if(MORVIPLY_WINE64)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${MORVIPLY_WINE64})
endif()
