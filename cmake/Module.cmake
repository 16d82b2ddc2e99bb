# CMake 3.25 with Ninja reruns a target's moc step only when a file it has already scanned
# changes, so a header added since the last build would go without its moc code, and a QML type
# without its registration. When the sources a target globs differ from the last configure's,
# remove the moc step's stamp, so that the next build scans them all again.
function(brimstow_rescan_new_sources target sources)
  set(record ${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${target}_sources.txt)
  string(JOIN "\n" now ${sources})
  set(before "")
  if(EXISTS ${record})
    file(READ ${record} before)
  endif()
  if(NOT now STREQUAL before)
    file(WRITE ${record} "${now}")
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
  endif()
endfunction()

# brimstow_module(NAME DIR ...) makes a module's library from every source below its folder,
# so that a new subsystem folder needs no build edit. A module without sources yet is an
# interface target, so that its dependents already link against it.
function(brimstow_module name)
  cmake_parse_arguments(ARG "" "" "LINK" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  set(compiled ${sources})
  list(FILTER compiled INCLUDE REGEX "\\.cpp$")
  if(compiled)
    add_library(${name} STATIC ${sources})
    brimstow_rescan_new_sources(${name} "${sources}")
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/..)
    target_link_libraries(${name} PUBLIC ${ARG_LINK})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_CURRENT_SOURCE_DIR}/..)
    target_link_libraries(${name} INTERFACE ${ARG_LINK})
  endif()
endfunction()

# Reads cmake/layers.txt: for each folder of a module, the folders it stands on directly, kept
# as the global property BRIMSTOW_LAYER_<module>_<folder>.
function(brimstow_read_layers file)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
  file(STRINGS ${file} lines)
  set(module "")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "#.*" "" line "${line}")
    string(STRIP "${line}" line)
    if(line MATCHES "^\\[([A-Za-z]+)\\]$")
      set(module ${CMAKE_MATCH_1})
    elseif(line MATCHES "^([A-Za-z]+):(.*)$")
      set(folder ${CMAKE_MATCH_1})
      string(STRIP "${CMAKE_MATCH_2}" below)
      separate_arguments(below UNIX_COMMAND "${below}")
      set_property(GLOBAL PROPERTY BRIMSTOW_LAYER_${module}_${folder} "${below}")
      set_property(GLOBAL APPEND PROPERTY BRIMSTOW_LAYER_FOLDERS_${module} ${folder})
    elseif(NOT line STREQUAL "")
      message(FATAL_ERROR "${file}: cannot read the line '${line}'")
    endif()
  endforeach()
endfunction()

# brimstow_layer(MODULE FOLDER LINK ... [EXCLUDE regex ...] [STATIC]) makes one folder of a module
# its own library <MODULE>_<FOLDER> from every source in it (but those EXCLUDE matches), linked
# against the folders the layers file puts directly below it and the third-party libraries given.
# A folder without sources yet is an interface target, so the folders above it already link
# through it; STATIC makes a folder that exists a static library even without C++ sources, for a
# folder whose QML module adds them.
function(brimstow_layer module folder)
  cmake_parse_arguments(ARG "STATIC" "" "LINK;EXCLUDE" ${ARGN})
  get_property(known GLOBAL PROPERTY BRIMSTOW_LAYER_FOLDERS_${module})
  if(NOT folder IN_LIST known)
    message(FATAL_ERROR "${module}/${folder} is not in cmake/layers.txt")
  endif()
  get_property(below GLOBAL PROPERTY BRIMSTOW_LAYER_${module}_${folder})
  list(TRANSFORM below PREPEND ${module}_)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.h)
  foreach(pattern IN LISTS ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${pattern}")
  endforeach()
  set(compiled ${sources})
  list(FILTER compiled INCLUDE REGEX "\\.cpp$")
  set(target ${module}_${folder})
  if(compiled OR (ARG_STATIC AND IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${folder}))
    add_library(${target} STATIC ${sources})
    brimstow_rescan_new_sources(${target} "${sources}")
    target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/..)
    target_link_libraries(${target} PUBLIC ${below} ${ARG_LINK})
  else()
    add_library(${target} INTERFACE ${sources})
    target_include_directories(${target} INTERFACE ${CMAKE_CURRENT_SOURCE_DIR}/..)
    target_link_libraries(${target} INTERFACE ${below} ${ARG_LINK})
  endif()
  set_property(GLOBAL APPEND PROPERTY BRIMSTOW_LAYER_TARGETS_${module} ${target})
endfunction()

# brimstow_layers(MODULE LINKS PREFIX [EXCLUDE regex ...] [STATIC]) makes every folder that
# cmake/layers.txt lists for the module its library with brimstow_layer (EXCLUDE and STATIC passed
# on), in the order of that file, each linked against the
# third-party libraries in the variable <PREFIX>_<FOLDER> (none when it is unset). Configuration
# fails on a folder beside this CMakeLists.txt that the layers file does not list, and on such a
# variable for a folder it does not list, so the built layers cannot drift from the file.
function(brimstow_layers module)
  cmake_parse_arguments(ARG "STATIC" "LINKS" "EXCLUDE" ${ARGN})
  get_property(known GLOBAL PROPERTY BRIMSTOW_LAYER_FOLDERS_${module})
  set(static "")
  if(ARG_STATIC)
    set(static STATIC)
  endif()
  file(GLOB entries LIST_DIRECTORIES true CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}
    ${CMAKE_CURRENT_SOURCE_DIR}/*)
  foreach(entry IN LISTS entries)
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${entry} AND NOT entry IN_LIST known)
      message(FATAL_ERROR "${module}/${entry} is not in cmake/layers.txt: add its line there")
    endif()
  endforeach()
  get_cmake_property(variables VARIABLES)
  list(FILTER variables INCLUDE REGEX "^${ARG_LINKS}_")
  foreach(variable IN LISTS variables)
    string(REGEX REPLACE "^${ARG_LINKS}_" "" folder ${variable})
    if(NOT folder IN_LIST known)
      message(FATAL_ERROR "${variable} names a folder that cmake/layers.txt does not list for ${module}")
    endif()
  endforeach()
  foreach(folder IN LISTS known)
    brimstow_layer(${module} ${folder} LINK ${${ARG_LINKS}_${folder}} EXCLUDE ${ARG_EXCLUDE} ${static})
  endforeach()
endfunction()
