# morviply_header_folder(ROOT NAME SOURCE): makes ROOT/NAME show the headers
# of the folder SOURCE, so that ROOT, put on an include path, offers
# "NAME/FILE.hpp" and nothing else of the folder that holds SOURCE. A
# symbolic link where the file system has them; elsewhere a copy, made again
# whenever a header of SOURCE changes (configure depends on each).
function(morviply_header_folder root name source)
  file(MAKE_DIRECTORY ${root})
  if(IS_SYMLINK ${root}/${name} OR EXISTS ${root}/${name})
    file(REMOVE_RECURSE ${root}/${name})
  endif()
  file(CREATE_LINK ${source} ${root}/${name} RESULT linked SYMBOLIC)
  if(NOT linked EQUAL 0)
    file(GLOB headers ${source}/*.hpp)
    file(COPY ${headers} DESTINATION ${root}/${name})
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${headers})
  endif()
endfunction()
