# SPDX-License-Identifier: GPL-3.0-or-later

# The layers as the compiler sees them, from the map in cmake/layers.txt
# (tests/architecture/layers_test reads every include line against the same
# map, for the rules that no compiler can see).

set(ADDIZIONE_LAYER_MAP ${PROJECT_SOURCE_DIR}/cmake/layers.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ADDIZIONE_LAYER_MAP})

# The map's rows, each as properties named after its folder.
file(STRINGS ${ADDIZIONE_LAYER_MAP} map_rows REGEX "^[^#]")
set(ADDIZIONE_LAYER_FOLDERS "")
foreach(map_row IN LISTS map_rows)
  string(REPLACE "|" ";" map_fields "${map_row}")
  list(TRANSFORM map_fields STRIP)
  list(GET map_fields 0 map_folder)
  list(GET map_fields 1 map_library)
  list(GET map_fields 2 map_below)
  list(GET map_fields 3 map_qt)
  string(REPLACE "," ";" map_below "${map_below}")
  list(TRANSFORM map_below STRIP)
  string(REPLACE " " ";" map_qt "${map_qt}")
  list(APPEND ADDIZIONE_LAYER_FOLDERS ${map_folder})
  set_property(GLOBAL PROPERTY addizione_layer_library_${map_folder} ${map_library})
  set_property(GLOBAL PROPERTY addizione_layer_below_${map_folder} ${map_below})
  set_property(GLOBAL PROPERTY addizione_layer_qt_${map_folder} ${map_qt})
endforeach()

# The layer that holds a path of the source: the longest folder of the map
# that it lies in; empty outside them.
function(addizione_layer_of path out)
  set(found "")
  foreach(folder IN LISTS ADDIZIONE_LAYER_FOLDERS)
    string(LENGTH "${folder}" length)
    string(LENGTH "${found}" found_length)
    if(path MATCHES "^${folder}/" AND length GREATER found_length)
      set(found ${folder})
    endif()
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# A folder's library offers its own headers as "<folder>/<file>", and no
# other folder's: a source file finds the headers of its own folder and of
# the libraries its library links, and an include of any other folder fails
# to compile. The include root of a folder is a folder of the build holding a
# forwarding header for each of the folder's own headers (no copy, no link),
# written anew only where one changed; its private headers (*_p.h) are
# forwarded in an include root of the library's own sources alone. A folder
# whose files use Qt Core alone gets the guard of addizione_qt_core_only.
function(addizione_layer folder)
  get_property(library GLOBAL PROPERTY addizione_layer_library_${folder})
  get_property(qt GLOBAL PROPERTY addizione_layer_qt_${folder})
  if(NOT TARGET "${library}")
    message(FATAL_ERROR "cmake/layers.txt gives ${folder}/ the library '${library}', which is not built")
  endif()
  set(public ${PROJECT_BINARY_DIR}/layers/${folder}/public)
  set(private ${PROJECT_BINARY_DIR}/layers/${folder}/private)
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/${folder}/*.h)
  set(forwarders "")
  foreach(header IN LISTS headers)
    addizione_layer_of(${header} layer)
    if(NOT layer STREQUAL folder)
      continue()  # a layer of its own inside this folder
    endif()
    if(header MATCHES "_p\\.h$")
      set(forwarder ${private}/${header})
    else()
      set(forwarder ${public}/${header})
    endif()
    list(APPEND forwarders ${forwarder})
    # The header by its path from the forwarder, which reads the same in every
    # checkout, so that the compiler's cache finds one checkout's objects from
    # another.
    get_filename_component(forwarder_dir ${forwarder} DIRECTORY)
    file(RELATIVE_PATH source ${forwarder_dir} ${PROJECT_SOURCE_DIR}/${header})
    file(CONFIGURE OUTPUT ${forwarder} @ONLY
      CONTENT "// Written by cmake/Layers.cmake: ${header} on its folder's include path.\n#pragma once\n#include \"${source}\"\n")
  endforeach()
  file(GLOB_RECURSE written ${public}/*.h ${private}/*.h)
  foreach(stale IN LISTS written)
    if(NOT stale IN_LIST forwarders)
      file(REMOVE ${stale})
    endif()
  endforeach()
  file(MAKE_DIRECTORY ${public} ${private})

  get_target_property(type ${library} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${library} INTERFACE ${public})
  else()
    target_include_directories(${library} PUBLIC ${public} PRIVATE ${private})
    if(NOT "Gui" IN_LIST qt AND NOT "Widgets" IN_LIST qt AND NOT "any" IN_LIST qt)
      addizione_qt_core_only(${library})
    endif()
  endif()
  set_property(GLOBAL APPEND PROPERTY addizione_layers_built ${folder})
endfunction()

# Every library of the map links only the libraries of folders it may
# include from: a link upwards, or sideways, stops the configuration.
function(addizione_check_layer_links)
  get_property(built GLOBAL PROPERTY addizione_layers_built)
  foreach(folder IN LISTS ADDIZIONE_LAYER_FOLDERS)
    get_property(library GLOBAL PROPERTY addizione_layer_library_${folder})
    if(library STREQUAL "-")
      continue()
    endif()
    # The tests' own layers are built with the tests alone.
    if(folder MATCHES "^tests/" AND NOT BUILD_TESTING AND NOT ADDIZIONE_BENCHMARKS)
      continue()
    endif()
    if(NOT folder IN_LIST built)
      message(FATAL_ERROR "${folder}/ does not call addizione_layer(${folder})")
    endif()
    get_property(below GLOBAL PROPERTY addizione_layer_below_${folder})
    get_target_property(links ${library} LINK_LIBRARIES)
    get_target_property(interface_links ${library} INTERFACE_LINK_LIBRARIES)
    foreach(linked IN LISTS links interface_links)
      foreach(other IN LISTS ADDIZIONE_LAYER_FOLDERS)
        get_property(other_library GLOBAL PROPERTY addizione_layer_library_${other})
        if(linked STREQUAL other_library AND NOT other IN_LIST below AND NOT other STREQUAL folder)
          message(FATAL_ERROR "${library} (${folder}/) links ${linked} (${other}/), "
                              "which cmake/layers.txt does not put below it")
        endif()
      endforeach()
    endforeach()
  endforeach()
endfunction()

# A library of Qt Core alone. Qt GUI and Qt Widgets are not on its include
# path, so <QWidget> or <QColor> is not found; Qt's include root is (Qt Core's
# own headers need it), so <QtWidgets/QWidget> would be, and
# cmake/qt_core_only/ stands in front of it with a header that every Qt GUI and
# Qt Widgets header includes first and that stops the compilation.
function(addizione_qt_core_only target)
  target_include_directories(${target} BEFORE PRIVATE ${PROJECT_SOURCE_DIR}/cmake/qt_core_only)
endfunction()
