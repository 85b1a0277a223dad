# Fails when a file holds the path of the source or the build folder, as a compiled-in content
# path or a __FILE__ would: a copied, installed or packaged game must not depend on them.
#   cmake -DFILE=<executable> -DSOURCE_DIR=<folder> -DBUILD_DIR=<folder> -P NoBuildPaths.cmake

if(NOT FILE OR NOT SOURCE_DIR OR NOT BUILD_DIR)
  message(FATAL_ERROR "pass -DFILE=<executable> -DSOURCE_DIR=<folder> -DBUILD_DIR=<folder>")
endif()
foreach(path IN ITEMS "${SOURCE_DIR}" "${BUILD_DIR}")
  string(REGEX REPLACE "([][+.*()^$?|\\\\{}])" "\\\\\\1" pattern "${path}")
  file(STRINGS "${FILE}" found REGEX "${pattern}" LIMIT_COUNT 5)
  if(found)
    list(JOIN found "\n  " shown)
    message(FATAL_ERROR "${FILE} holds the path ${path}:\n  ${shown}")
  endif()
endforeach()
