# What the Windows cross build on Debian needs beyond its toolchain file: the
# build machine's header-only libraries, seen through links of their own.
# Included by MorviPLY_Platform.cmake before any target is made.

# Boost is header-only here. The compile gets an include directory holding
# nothing but a link to the build machine's Boost headers, so that no other
# header of the build machine is ever seen by the Windows compile.
set(MORVIPLY_BOOST_HEADERS /usr/include/boost CACHE PATH
  "Boost's header folder (the one holding version.hpp), shared with the cross build")
if(NOT EXISTS ${MORVIPLY_BOOST_HEADERS}/version.hpp)
  message(FATAL_ERROR "No Boost headers in ${MORVIPLY_BOOST_HEADERS}; set MORVIPLY_BOOST_HEADERS")
endif()
set(morviply_cross_include ${PROJECT_BINARY_DIR}/cross-include)
file(MAKE_DIRECTORY ${morviply_cross_include})
file(CREATE_LINK ${MORVIPLY_BOOST_HEADERS} ${morviply_cross_include}/boost SYMBOLIC)
set(Boost_INCLUDE_DIR ${morviply_cross_include} CACHE PATH "Boost include directory" FORCE)
set(Boost_NO_BOOST_CMAKE ON)

# The command-line host's header-only libraries come the same way, each
# through a link of its own. Their targets are made here, naming only these
# links; Debian's package configurations, found next, then check the version
# and leave targets that exist already as they are.
if(MORVIPLY_TOOLS)
  foreach(package IN ITEMS CLI11:CLI nlohmann_json:nlohmann)
    string(REPLACE ":" ";" package ${package})
    list(GET package 0 name)
    list(GET package 1 folder)
    set(MORVIPLY_${name}_HEADERS /usr/include/${folder} CACHE PATH "${name}'s header folder")
    if(NOT ${name}_DIR)
      set(${name}_DIR /usr/share/cmake/${name} CACHE PATH "${name}'s package configuration" FORCE)
    endif()
    file(CREATE_LINK ${MORVIPLY_${name}_HEADERS} ${morviply_cross_include}/${folder} SYMBOLIC)
    add_library(${name}::${name} INTERFACE IMPORTED)
    set_target_properties(${name}::${name} PROPERTIES
      INTERFACE_INCLUDE_DIRECTORIES ${morviply_cross_include})
  endforeach()
endif()

