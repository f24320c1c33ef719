# Checks that every source file includes only the folders of its own layer and of the layers
# below it, that the core never includes Qt, and, when every layer is built (EVERY_LAYER), that
# every file belongs to one. Run as a script: cmake -DSOURCE_DIR=<src> -DLAYER_TABLE=<table>
# [-DEVERY_LAYER=ON] -P check_layers.cmake, with the table that cmake/layers.cmake writes from
# the layers' declarations.
cmake_policy(SET CMP0057 NEW)
include(${LAYER_TABLE})

set(failures "")
set(checked "")
foreach(folder IN LISTS layer_folders)
  file(GLOB_RECURSE files ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.cpp)
  list(APPEND checked ${files})
  foreach(file ${files})
    file(STRINGS ${file} lines REGEX "^#include [\"<]")
    foreach(line ${lines})
      if(line MATCHES "^#include \"([a-z_/]+)/[^/\"]+\"")
        set(included ${CMAKE_MATCH_1})
        if(NOT included STREQUAL folder AND NOT included IN_LIST below_${folder})
          list(APPEND failures "${file}: ${folder} may not include ${included}")
        endif()
      elseif(line MATCHES "^#include <Q" AND folder IN_LIST qt_free)
        list(APPEND failures "${file}: the core may not include Qt")
      endif()
    endforeach()
  endforeach()
endforeach()

if(EVERY_LAYER)
  file(GLOB_RECURSE sources ${SOURCE_DIR}/*.h ${SOURCE_DIR}/*.cpp)
  foreach(file ${sources})
    if(NOT file IN_LIST checked)
      list(APPEND failures "${file}: no layer is declared for its folder")
    endif()
  endforeach()
endif()

if(failures)
  list(JOIN failures "\n" message)
  message(FATAL_ERROR "Includes against the layers:\n${message}")
endif()
