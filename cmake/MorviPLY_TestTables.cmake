# The tables that the tests of every language read, made once at build time.
# Included before the folders whose tests read them.

# The files of the table of failing files: one encoder writes them, and the
# C++, the tool's, the Java and the C# tests read the same bytes.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(MORVIPLY_ERROR_PLACES_TABLE ${PROJECT_SOURCE_DIR}/tests/data/error_places.tsv)
set(MORVIPLY_ERROR_PLACES_DIR ${PROJECT_BINARY_DIR}/tests/error-places)
set(error_places_encoder ${PROJECT_SOURCE_DIR}/tests/support/write_error_places.py)
add_custom_command(OUTPUT ${MORVIPLY_ERROR_PLACES_DIR}/places.tsv
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${MORVIPLY_ERROR_PLACES_DIR}
  COMMAND ${Python3_EXECUTABLE} ${error_places_encoder} ${MORVIPLY_ERROR_PLACES_TABLE} ${MORVIPLY_ERROR_PLACES_DIR}
  DEPENDS ${error_places_encoder} ${MORVIPLY_ERROR_PLACES_TABLE}
  COMMENT "Writing the files of the table of failing files"
  VERBATIM)
add_custom_target(MorviPLY_error_places ALL DEPENDS ${MORVIPLY_ERROR_PLACES_DIR}/places.tsv)
add_test(NAME MorviPLY_ErrorPlacesEncoder
  COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tests/support/write_error_places_test.py ${error_places_encoder})
set_tests_properties(MorviPLY_ErrorPlacesEncoder PROPERTIES LABELS unit)

# The plug-in's error kinds by name, value and words, to which the Java and
# C# tests match their enums. A cross build, which cannot run the writer
# here, builds no managed tests either.
if(NOT CMAKE_CROSSCOMPILING)
  set(MORVIPLY_ERROR_KINDS ${PROJECT_BINARY_DIR}/tests/error-kinds.tsv)
  add_executable(MorviPLY_write_error_kinds ${PROJECT_SOURCE_DIR}/tests/support/WriteErrorKinds.cpp)
  target_include_directories(MorviPLY_write_error_kinds PRIVATE ${PROJECT_SOURCE_DIR}/include)
  target_link_libraries(MorviPLY_write_error_kinds PRIVATE Boost::headers)
  morviply_warnings(MorviPLY_write_error_kinds)
  add_custom_command(OUTPUT ${MORVIPLY_ERROR_KINDS}
    COMMAND MorviPLY_write_error_kinds ${MORVIPLY_ERROR_KINDS}
    DEPENDS MorviPLY_write_error_kinds
    COMMENT "Writing the table of error kinds for the managed tests")
  add_custom_target(MorviPLY_error_kinds ALL DEPENDS ${MORVIPLY_ERROR_KINDS})
endif()
