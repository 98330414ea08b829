# Where things are installed, and how installed binaries find each other.
# Included by the top-level CMakeLists.txt before any target is made, so that
# every target of the tree (the bindings' included) gets these settings.
include(GNUInstallDirs)

# The libraries find each other in their own folder, and the programs find
# them through the path from the program folder to the library folder: the
# installed tree works wherever the prefix is moved. The build tree is
# relocatable the same way.
set(CMAKE_INSTALL_RPATH $ORIGIN)
set(CMAKE_BUILD_RPATH_USE_ORIGIN ON)
file(RELATIVE_PATH MORVIPLY_BIN_TO_LIB
  ${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR} ${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_LIBDIR})

# The managed artefacts: the jar where Java libraries live; the C# assembly
# beside the native libraries (lib/, on Windows bin/), since Mono's platform
# invoke looks for a native library in the assembly's own folder first.
set(MORVIPLY_INSTALL_JAVADIR ${CMAKE_INSTALL_DATADIR}/java)
if(MORVIPLY_WINDOWS)
  set(MORVIPLY_INSTALL_CLIDIR ${CMAKE_INSTALL_BINDIR})
else()
  set(MORVIPLY_INSTALL_CLIDIR ${CMAKE_INSTALL_LIBDIR})
endif()

# The README, the guides and the API documentation of the managed packages,
# under the project's lower-case name as the jar and the pkg-config file.
set(MORVIPLY_INSTALL_DOCDIR ${CMAKE_INSTALL_DATADIR}/doc/morviply)
