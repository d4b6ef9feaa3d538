# Fails when a folder of the program includes a header from a folder above it, or from a
# folder on its own floor: the layers below are the whole of what each may include, so the
# include graph has no arrow running upwards and no circle.
#   cmake -DPROJECT_SOURCE_DIR=... -P cmake/CheckLayers.cmake
#
#   7  shell  tools                the window, the program's start; the build's own tools
#   6  tour  data  settings        the tour, the Data menu, Change Rate and the settings
#   5  lab                         the lab as a value and its rules
#   4  animation                   a frame's molecule steps
#   3  scene                       the picture's parts and where they stand
#   2  gas  resources              the gas model; menus, dialogs, pictures, texts, ids
#   1  platform                    the window system's thin layer (qt/ and web/ inside it)
cmake_minimum_required(VERSION 3.25)
set(layer_shell 7)
set(layer_tools 7)
set(layer_tour 6)
set(layer_data 6)
set(layer_settings 6)
set(layer_lab 5)
set(layer_animation 4)
set(layer_scene 3)
set(layer_gas 2)
set(layer_resources 2)
set(layer_platform 1)
set(folders shell tools tour data settings lab animation scene gas resources platform)

set(faults)
foreach(folder IN LISTS folders)
  file(GLOB_RECURSE sources ${PROJECT_SOURCE_DIR}/${folder}/*.cpp ${PROJECT_SOURCE_DIR}/${folder}/*.h
       ${PROJECT_SOURCE_DIR}/${folder}/*.c)
  foreach(source IN LISTS sources)
    file(STRINGS ${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[a-z]+/")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([a-z]+)/.*" "\\1" to "${line}")
      if(to STREQUAL folder)
        continue()
      endif()
      file(RELATIVE_PATH shown ${PROJECT_SOURCE_DIR} ${source})
      if(NOT DEFINED layer_${to})
        list(APPEND faults "${shown} includes from ${to}/, which is in no layer")
      elseif(NOT layer_${to} LESS layer_${folder})
        list(APPEND faults "${shown} (layer ${layer_${folder}}) includes ${to}/ (layer ${layer_${to}})")
      endif()
    endforeach()
  endforeach()
endforeach()
if(faults)
  list(JOIN faults "\n  " faults)
  message(FATAL_ERROR "Includes against the layers (docs/architecture.md):\n  ${faults}")
endif()
