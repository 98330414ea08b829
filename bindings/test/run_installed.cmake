# Installs the build into a prefix of its own and runs the Java and C#
# example programs against the installed jar and assembly, with no library
# path set: they must find the native libraries where the install put them.
#
#   cmake -DBUILD=<build folder> -DPREFIX=<new folder> -DJAVADIR=<jar folder>
#         -DCLIDIR=<assembly folder> -DJAVA=<java> -DMONO=<mono>
#         -DEXAMPLES_JAR=<jar> -DEXAMPLE_EXE=<exe> -DSAMPLE=<ply>
#         -P run_installed.cmake
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
  OUTPUT_QUIET RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "installing ${BUILD} into ${PREFIX} failed: ${result}")
endif()

set(expected "8 points, 6 polygons")
# The example jar is on the class path; the installed jar loads the
# libraries from the library folder beside it.
set(java_run ${JAVA} -cp ${PREFIX}/${JAVADIR}/morviply.jar:${EXAMPLES_JAR} Counts ${SAMPLE})
# Mono finds the installed assembly through MONO_PATH, and the assembly the
# libraries in its own folder.
set(mono_run ${CMAKE_COMMAND} -E env MONO_PATH=${PREFIX}/${CLIDIR} ${MONO} ${EXAMPLE_EXE} ${SAMPLE})
foreach(run java_run mono_run)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=LD_LIBRARY_PATH ${${run}}
    OUTPUT_VARIABLE output ERROR_VARIABLE error RESULT_VARIABLE result)
  string(STRIP "${output}" output)
  if(NOT result EQUAL 0 OR NOT output STREQUAL expected)
    message(FATAL_ERROR "${${run}}\nanswered ${result} with '${output}' (expected '${expected}')\n${error}")
  endif()
  message(STATUS "${run}: ${output}")
endforeach()
