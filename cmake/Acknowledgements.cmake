# The acknowledgements the About window shows: one entry for each third-party library that a
# target links, found by walking its link list (direct and through the libraries it links), with
# the library's version where its package gives one and its licence. A library of the link list
# that the table below does not know fails the configuration, so that no library goes unnamed.

# link item | shown name | version variable (one that is not set: no version shown) | licence | home page
set(BRIMSTOW_ACKNOWLEDGED
  "^Qt6::|Qt|Qt6_VERSION|GNU Lesser General Public License v3.0 (LGPL-3.0-only)|https://www.qt.io/"
  "^QCoro6::|QCoro|QCoro6_VERSION|MIT License|https://qcoro.dev/"
  "^SQLite::SQLite3$|SQLite|SQLite3_VERSION|Public domain|https://sqlite.org/"
  "^PkgConfig::EXIV2$|Exiv2|EXIV2_VERSION|GNU General Public License v2.0 or later (GPL-2.0-or-later)|https://exiv2.org/"
  "^PkgConfig::LIBHEIF$|libheif|LIBHEIF_VERSION|GNU Lesser General Public License v3.0 or later (LGPL-3.0-or-later)|https://github.com/strukturag/libheif"
  "^PkgConfig::LIBRAW$|LibRaw|LIBRAW_VERSION|GNU Lesser General Public License v2.1 (LGPL-2.1-only) or Common Development and Distribution License 1.0 (CDDL-1.0)|https://www.libraw.org/"
  "^PkgConfig::FFMPEG$|FFmpeg (libavformat, libavcodec, libavutil, libswscale)|BRIMSTOW_NO_VERSION|GNU Lesser General Public License v2.1 or later (LGPL-2.1-or-later)|https://ffmpeg.org/"
  "^PkgConfig::LIBSSH$|libssh|LIBSSH_VERSION|GNU Lesser General Public License v2.1 (LGPL-2.1-only)|https://www.libssh.org/"
  "^PkgConfig::ICU$|ICU|ICU_icu-uc_VERSION|Unicode License v3 (Unicode-3.0)|https://icu.unicode.org/"
  "^syncentry$|rclone|BRIMSTOW_RCLONE_VERSION|MIT License (rclone), BSD 3-Clause License (the Go runtime)|https://rclone.org/"
  "^Qt6Keychain::|QtKeychain|Qt6Keychain_VERSION|BSD 3-Clause License (BSD-3-Clause)|https://github.com/frankosterfeld/qtkeychain"
  "^PkgConfig::XCB$|libxcb|XCB_VERSION|MIT License|https://xcb.freedesktop.org/"
  "^PkgConfig::GEONAMES$|libgeonames (with the GeoNames cities, CC BY 4.0)|GEONAMES_VERSION|GNU General Public License v3.0 (GPL-3.0-only)|https://gitlab.com/ubports/development/core/geonames"
  "^PkgConfig::GIO$|GLib (GIO)|GIO_VERSION|GNU Lesser General Public License v2.1 or later (LGPL-2.1-or-later)|https://docs.gtk.org/gio/"
  "^nlohmann_json::|JSON for Modern C++ (nlohmann-json)|nlohmann_json_VERSION|MIT License|https://github.com/nlohmann/json"
)
# The data the program ships inside itself, named after the libraries:
# shown name | version variable | licence | home page
set(BRIMSTOW_ACKNOWLEDGED_DATA
  "GSHHG, the coastlines of the map's offline base|BRIMSTOW_GSHHG_VERSION|GNU Lesser General Public License v3.0 or later (LGPL-3.0-or-later)|https://www.soest.hawaii.edu/pwessel/gshhg/"
)
# rclone's version, from the version file of the source tree the entry module builds.
file(STRINGS /usr/share/gocode/src/github.com/rclone/rclone/fs/versiontag.go BRIMSTOW_RCLONE_VERSION
  REGEX "VersionTag = \"v[0-9.]+\"")
string(REGEX REPLACE ".*\"v([0-9.]+)\".*" "\\1" BRIMSTOW_RCLONE_VERSION "${BRIMSTOW_RCLONE_VERSION}")

# Links that are the project's own or the system's, not third-party software to name.
# Qt's own wrappers of what it builds on (WrapAtomic, WrapOpenGL, …) belong to Qt's entry.
set(BRIMSTOW_NOT_ACKNOWLEDGED "^Threads::Threads$|^-|^\\$<|^(m|dl|rt|pthread|resolv)$|^Wrap[A-Za-z]*::|^GTest::")

# Collects into `out` the link items reachable from `target` through the project's own targets;
# an imported library is one item, its own dependencies not followed.
function(brimstow_link_closure target out)
  set(seen ${${out}})
  set(pending ${target})
  while(pending)
    list(POP_FRONT pending item)
    if(item IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${item})
    if(NOT TARGET ${item})
      continue()
    endif()
    get_target_property(imported ${item} IMPORTED)
    if(imported)
      continue()
    endif()
    get_target_property(type ${item} TYPE)
    set(properties INTERFACE_LINK_LIBRARIES)
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      list(APPEND properties LINK_LIBRARIES)
    endif()
    foreach(property IN LISTS properties)
      get_target_property(links ${item} ${property})
      if(links)
        foreach(link IN LISTS links)
          # $<LINK_ONLY:x> around a target name.
          string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
          list(APPEND pending ${link})
        endforeach()
      endif()
    endforeach()
  endwhile()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

# Writes `file`: the acknowledgements of every library `targets` link, in the table's order, then
# of the data the program ships.
function(brimstow_write_acknowledgements file)
  set(closure "")
  foreach(target IN LISTS ARGN)
    brimstow_link_closure(${target} closure)
  endforeach()
  set(used "")
  set(unknown "")
  foreach(item IN LISTS closure)
    if(TARGET ${item})
      get_target_property(imported ${item} IMPORTED)
      if(NOT imported)
        continue() # one of the project's own targets
      endif()
    endif()
    set(known FALSE)
    foreach(row IN LISTS BRIMSTOW_ACKNOWLEDGED)
      string(REPLACE "|" ";" fields "${row}")
      list(GET fields 0 pattern)
      if(item MATCHES "${pattern}")
        list(APPEND used "${pattern}")
        set(known TRUE)
        break()
      endif()
    endforeach()
    if(NOT known AND NOT item MATCHES "${BRIMSTOW_NOT_ACKNOWLEDGED}")
      list(APPEND unknown ${item})
    endif()
  endforeach()
  if(unknown)
    message(FATAL_ERROR "The acknowledgements do not name the linked libraries ${unknown}; add them to "
      "cmake/Acknowledgements.cmake.")
  endif()
  set(text "")
  foreach(row IN LISTS BRIMSTOW_ACKNOWLEDGED)
    string(REPLACE "|" ";" fields "${row}")
    list(GET fields 0 pattern)
    if(NOT pattern IN_LIST used)
      continue()
    endif()
    list(GET fields 1 name)
    list(GET fields 2 version_variable)
    list(GET fields 3 licence)
    list(GET fields 4 home)
    set(heading "${name}")
    if(${version_variable})
      string(APPEND heading " ${${version_variable}}")
    endif()
    string(APPEND text "${heading}\n${home}\nLicence: ${licence}\n\n")
  endforeach()
  foreach(row IN LISTS BRIMSTOW_ACKNOWLEDGED_DATA)
    string(REPLACE "|" ";" fields "${row}")
    list(GET fields 0 heading)
    list(GET fields 1 version_variable)
    list(GET fields 2 licence)
    list(GET fields 3 home)
    if(${version_variable})
      string(APPEND heading " ${${version_variable}}")
    endif()
    string(APPEND text "${heading}\n${home}\nLicence: ${licence}\n\n")
  endforeach()
  file(CONFIGURE OUTPUT ${file} CONTENT "${text}" @ONLY)
endfunction()
