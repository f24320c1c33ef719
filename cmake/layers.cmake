# The layers of the source. Each is a library of one folder of src/ (with its subfolders), and
# may include the headers of its own folder and of every layer it links, directly or through
# another: the links declared here are the one source of the layer graph. QT_FREE marks the
# core, which may not include Qt either. cmake/check_layers.cmake checks every build's includes
# against the table that korvel_write_layer_table makes of them.

# korvel_layer(NAME FOLDER [QT_FREE] SOURCES... [LINKS...]): a static library whose headers are
# included as "FOLDER/name.h".
function(korvel_layer name folder)
  cmake_parse_arguments(LAYER "QT_FREE" "" "SOURCES;LINKS" ${ARGN})
  add_library(${name} STATIC ${LAYER_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${LAYER_LINKS} PRIVATE korvel_warnings)
  set_target_properties(${name} PROPERTIES KORVEL_LAYER_FOLDER ${folder} KORVEL_LAYER_QT_FREE "${LAYER_QT_FREE}")
  set_property(GLOBAL APPEND PROPERTY korvel_layers ${name})
endfunction()

# The folders of the layers that a target links, directly or through other libraries.
function(korvel_folders_below target result)
  set(seen ${target})
  set(waiting ${target})
  set(folders "")
  while(waiting)
    list(POP_FRONT waiting current)
    get_target_property(links ${current} LINK_LIBRARIES)
    get_target_property(interface_links ${current} INTERFACE_LINK_LIBRARIES)
    foreach(link IN LISTS links interface_links)
      if(TARGET ${link} AND NOT link IN_LIST seen)
        get_target_property(imported ${link} IMPORTED)
        if(imported)
          continue()
        endif()
        list(APPEND seen ${link})
        list(APPEND waiting ${link})
        get_target_property(folder ${link} KORVEL_LAYER_FOLDER)
        if(folder)
          list(APPEND folders ${folder})
        endif()
      endif()
    endforeach()
  endwhile()
  set(${result} ${folders} PARENT_SCOPE)
endfunction()

# Writes the table of every layer declared so far: its folder, whether it is Qt-free and the
# folders below it. Called once all layers are declared.
function(korvel_write_layer_table file)
  get_property(layers GLOBAL PROPERTY korvel_layers)
  set(folders "")
  set(qt_free "")
  set(table "")
  foreach(layer IN LISTS layers)
    get_target_property(folder ${layer} KORVEL_LAYER_FOLDER)
    get_target_property(free ${layer} KORVEL_LAYER_QT_FREE)
    korvel_folders_below(${layer} below)
    list(APPEND folders ${folder})
    if(free)
      list(APPEND qt_free ${folder})
    endif()
    string(APPEND table "set(below_${folder} ${below})\n")
  endforeach()
  file(CONFIGURE OUTPUT ${file} @ONLY
       CONTENT "# Made by cmake/layers.cmake from the layers' declarations.\nset(layer_folders ${folders})\nset(qt_free ${qt_free})\n${table}")
endfunction()
