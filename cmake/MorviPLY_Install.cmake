# Install rules and the packages through which other projects find the
# installed libraries: a CMake package (find_package(MorviPLY CONFIG) gives
# MorviPLY::MorviPLY and MorviPLY::MorviCore) and a pkg-config file.
# Layout under the prefix:
#   include/            the plug-in's public headers
#   include/host/       the host library's headers
#   lib/                the libraries with their SONAME links (on Windows the
#                       import libraries; the DLLs go to bin/)
#   lib/cmake/MorviPLY/ the CMake package
#   lib/pkgconfig/      morviply.pc
#   bin/                morviply, the command-line host
#   share/doc/morviply/ the README, CHANGES.md, the guides, the example
#                       programs and the Javadoc of the jar
include(CMakePackageConfigHelpers)

set(MORVIPLY_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/MorviPLY)

install(TARGETS MorviCore MorviPLY EXPORT MorviPLYTargets
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
  FILE_SET HEADERS DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})

install(EXPORT MorviPLYTargets NAMESPACE MorviPLY:: DESTINATION ${MORVIPLY_CMAKE_DIR})
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/MorviPLYConfig.cmake.in
  ${PROJECT_BINARY_DIR}/MorviPLYConfig.cmake INSTALL_DESTINATION ${MORVIPLY_CMAKE_DIR})
# Until version 1.0 a minor version may change the interface.
write_basic_package_version_file(${PROJECT_BINARY_DIR}/MorviPLYConfigVersion.cmake
  COMPATIBILITY SameMinorVersion)
install(FILES ${PROJECT_BINARY_DIR}/MorviPLYConfig.cmake ${PROJECT_BINARY_DIR}/MorviPLYConfigVersion.cmake
  DESTINATION ${MORVIPLY_CMAKE_DIR})

# The pkg-config file names its folders relative to its own, so that it
# stays right when the prefix is moved.
file(RELATIVE_PATH MORVIPLY_PC_TO_PREFIX
  ${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_LIBDIR}/pkgconfig ${CMAKE_INSTALL_PREFIX})
string(REGEX REPLACE "/$" "" MORVIPLY_PC_TO_PREFIX "${MORVIPLY_PC_TO_PREFIX}")
# Boost's headers where this build found them (pkg-config leaves out a
# system folder such as /usr/include).
get_target_property(MORVIPLY_BOOST_INCLUDE_DIR Boost::headers INTERFACE_INCLUDE_DIRECTORIES)
list(GET MORVIPLY_BOOST_INCLUDE_DIR 0 MORVIPLY_BOOST_INCLUDE_DIR)
configure_file(${CMAKE_CURRENT_LIST_DIR}/morviply.pc.in ${PROJECT_BINARY_DIR}/morviply.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/morviply.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

if(TARGET morviply)
  # The program links the host library and loads the plug-in from its own
  # folder or, installed, from the library folder.
  set_target_properties(morviply PROPERTIES INSTALL_RPATH $ORIGIN/${MORVIPLY_BIN_TO_LIB})
  target_compile_definitions(morviply PRIVATE MORVIPLY_PLUGIN_LIBRARY_DIR="${MORVIPLY_BIN_TO_LIB}")
  install(TARGETS morviply RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

# The README and the guides keep their places relative to one another, so
# that the links between them hold where they are installed.
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/CHANGES.md DESTINATION ${MORVIPLY_INSTALL_DOCDIR})
# The guides' commands read the samples and build the example programs where
# they are installed.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/docs ${PROJECT_SOURCE_DIR}/examples ${PROJECT_SOURCE_DIR}/samples
  DESTINATION ${MORVIPLY_INSTALL_DOCDIR})
install(FILES ${PROJECT_SOURCE_DIR}/bindings/README.md DESTINATION ${MORVIPLY_INSTALL_DOCDIR}/bindings)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/bindings/examples DESTINATION ${MORVIPLY_INSTALL_DOCDIR}/bindings)
install(FILES ${PROJECT_SOURCE_DIR}/bench/README.md DESTINATION ${MORVIPLY_INSTALL_DOCDIR}/bench)
