# Two precompiled headers serve the whole tree: one over Qt Core (and the standard library), one adding
# Qt Widgets. Each is built once, by a small host target, and every library and test program reuses it
# (REUSE_FROM), so the compile flags that matter to a precompiled header are the same everywhere:
# ordavo_target_defaults' options and definitions, position-independent code, and the Qt definitions of the
# kit (a target with more Qt modules than its header's host only adds macros the header never reads).
set(_ordavo_pch_core <QString> <QStringList> <QByteArray> <QDateTime> <QDir> <QFile> <QFileInfo>
                     <QList> <QMap> <QHash> <QVariant> <vector> <string> <memory> <functional>)
set(_ordavo_pch_widgets ${_ordavo_pch_core} <QWidget> <QApplication>)

file(WRITE ${CMAKE_BINARY_DIR}/ordavo_pch/host.cpp "// Host of a shared precompiled header.\n")
foreach(_kind core widgets)
  add_library(ordavo_pch_${_kind} STATIC ${CMAKE_BINARY_DIR}/ordavo_pch/host.cpp)
  target_precompile_headers(ordavo_pch_${_kind} PRIVATE ${_ordavo_pch_${_kind}})
  ordavo_target_defaults(ordavo_pch_${_kind})
endforeach()
# Each header's compile also writes the digest of its inputs that the compiler cache hashes (see
# OrdavoCcache.cmake).
foreach(_kind core widgets)
  set_target_properties(ordavo_pch_${_kind} PROPERTIES CXX_COMPILER_LAUNCHER
    "${CMAKE_COMMAND};-E;env;ORDAVO_PCH_STRIP=${CMAKE_BINARY_DIR}:${CMAKE_SOURCE_DIR};${CMAKE_SOURCE_DIR}/cmake/pch-compile;${ORDAVO_CCACHE_LAUNCHER}")
endforeach()
target_link_libraries(ordavo_pch_core PRIVATE Qt6::Core)
target_link_libraries(ordavo_pch_widgets PRIVATE Qt6::Widgets)

# ordavo_qt_pch(target [Widgets]): the target reuses the shared Core (or Widgets) precompiled header.
function(ordavo_qt_pch target)
  if("Widgets" IN_LIST ARGN)
    target_precompile_headers(${target} REUSE_FROM ordavo_pch_widgets)
  else()
    target_precompile_headers(${target} REUSE_FROM ordavo_pch_core)
  endif()
endfunction()

# ordavo_automoc(target sources...): runs moc for the target only when one of its sources declares a Qt
# meta-object (Q_OBJECT, Q_GADGET, Q_NAMESPACE); the others compile without moc's extra step and object.
# The sources are read at configure time: adding the first Q_OBJECT to a target's existing file needs a
# fresh configure (cmake . in the build folder).
function(ordavo_automoc target)
  foreach(_file IN LISTS ARGN)
    file(STRINGS ${_file} _hits REGEX "Q_OBJECT|Q_GADGET|Q_NAMESPACE" LIMIT_COUNT 1)
    if(_hits)
      set_target_properties(${target} PROPERTIES AUTOMOC ON)
      return()
    endif()
  endforeach()
  set_target_properties(${target} PROPERTIES AUTOMOC OFF)
endfunction()

# ordavo_library(name [DIR folder...] [WIDGETS] [UNITY] LIBS ... [PRIVATE_LIBS ...]): one static library
# per layer folder, sources globbed from it (the current folder unless DIR names others). LIBS are handed
# on to every user (what the library's headers expose); PRIVATE_LIBS only serve its own units. UNITY
# compiles the units in batches of ORDAVO_UNITY_BATCH (a library of many small units of one shape: banks,
# providers, register blocks); names of internal linkage must then be distinct across its units.
set(ORDAVO_UNITY_BATCH 8 CACHE STRING "Units per batch of the unity-built libraries (0: no batches)")
function(ordavo_library name)
  cmake_parse_arguments(ARG "WIDGETS;UNITY" "" "DIR;LIBS;PRIVATE_LIBS" ${ARGN})
  if(NOT ARG_DIR)
    set(ARG_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  set(_src)
  foreach(_dir IN LISTS ARG_DIR)
    file(GLOB_RECURSE _more CONFIGURE_DEPENDS ${_dir}/*.cpp ${_dir}/*.h)
    list(APPEND _src ${_more})
  endforeach()
  add_library(${name} STATIC ${_src})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_LIBS} PRIVATE ${ARG_PRIVATE_LIBS})
  ordavo_target_defaults(${name})
  ordavo_automoc(${name} ${_src})
  if(ARG_UNITY AND ORDAVO_UNITY_BATCH GREATER 0)
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${ORDAVO_UNITY_BATCH})
  endif()
  if(ARG_WIDGETS)
    ordavo_qt_pch(${name} Widgets)
  else()
    ordavo_qt_pch(${name})
  endif()
endfunction()
