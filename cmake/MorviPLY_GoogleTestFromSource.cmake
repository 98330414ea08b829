# GoogleTest built from source with the cross compiler: the build machine's
# GoogleTest libraries are of no use to a Windows program. Provides the
# targets that find_package(GTest) would.
set(MORVIPLY_GOOGLETEST_SOURCE_DIR /usr/src/googletest CACHE PATH
  "GoogleTest's source tree, built with the cross compiler")
if(NOT EXISTS ${MORVIPLY_GOOGLETEST_SOURCE_DIR}/CMakeLists.txt)
  message(FATAL_ERROR "No GoogleTest sources in ${MORVIPLY_GOOGLETEST_SOURCE_DIR}; "
    "install Debian's googletest package or set MORVIPLY_GOOGLETEST_SOURCE_DIR")
endif()
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(${MORVIPLY_GOOGLETEST_SOURCE_DIR} ${PROJECT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
# Recent GoogleTest sources, Debian 12's among them, make these names themselves.
if(NOT TARGET GTest::gtest)
  add_library(GTest::gtest ALIAS gtest)
  add_library(GTest::gtest_main ALIAS gtest_main)
endif()
