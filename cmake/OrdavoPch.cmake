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
function(ordavo_pch_launcher target)
  set_target_properties(${target} PROPERTIES CXX_COMPILER_LAUNCHER
    "${CMAKE_COMMAND};-E;env;ORDAVO_PCH_STRIP=${CMAKE_BINARY_DIR}:${CMAKE_SOURCE_DIR};${CMAKE_SOURCE_DIR}/cmake/pch-compile;${ORDAVO_CCACHE_LAUNCHER}")
endfunction()
foreach(_kind core widgets)
  ordavo_pch_launcher(ordavo_pch_${_kind})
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

set(ORDAVO_UNITY_BATCH 8 CACHE STRING "Units per batch of the unity-built libraries (0: no batches)")
# ordavo_unity_batches(target sources...): compiles the target's .cpp files in batches of
# ORDAVO_UNITY_BATCH, in name order. Each batch is a small file in the build folder that includes its
# units by their path under src/ (not CMake's own unity files, which name the checkout's absolute
# path and so would differ, and miss the compiler cache, in every clone). A batch file is rewritten
# only when its list changes.
function(ordavo_unity_batches target)
  set(_cpp ${ARGN})
  list(FILTER _cpp INCLUDE REGEX "\\.cpp$")
  list(SORT _cpp)
  set(_dir ${CMAKE_CURRENT_BINARY_DIR}/${target}_unity)
  set(_batches)
  set(_content)
  set(_count 0)
  set(_index 0)
  list(LENGTH _cpp _total)
  set(_seen 0)
  foreach(_file IN LISTS _cpp)
    file(RELATIVE_PATH _rel ${CMAKE_SOURCE_DIR}/src ${_file})
    string(APPEND _content "#include \"${_rel}\"\n")
    math(EXPR _count "${_count} + 1")
    math(EXPR _seen "${_seen} + 1")
    if(_count EQUAL ORDAVO_UNITY_BATCH OR _seen EQUAL _total)
      set(_batch ${_dir}/batch_${_index}.cpp)
      file(CONFIGURE OUTPUT ${_batch} CONTENT "// Generated: one unity batch of ${target}.\n${_content}" @ONLY)
      list(APPEND _batches ${_batch})
      set(_content)
      set(_count 0)
      math(EXPR _index "${_index} + 1")
    endif()
  endforeach()
  set_source_files_properties(${_cpp} PROPERTIES HEADER_FILE_ONLY ON)
  # In a batch every unit is an included file, and GCC would warn about a unit's own classes that use
  # its file-local types as it does for a header included by many units; each unit is included once.
  set_source_files_properties(${_batches} PROPERTIES COMPILE_OPTIONS -Wno-subobject-linkage)
  target_sources(${target} PRIVATE ${_batches})
endfunction()

# ordavo_library(name [DIR folder...] [EXCLUDE regex...] [WIDGETS] [UNITY] LIBS ... [PRIVATE_LIBS ...]):
# one static library per layer folder, sources globbed from it (the current folder unless DIR names
# others; paths matching an EXCLUDE regex belong to another library). LIBS are handed
# on to every user (what the library's headers expose); PRIVATE_LIBS only serve its own units. UNITY
# compiles the units in batches of ORDAVO_UNITY_BATCH (a library of many small units of one shape: banks,
# providers, register blocks); names of internal linkage must then be distinct across its units.
function(ordavo_library name)
  cmake_parse_arguments(ARG "WIDGETS;UNITY" "" "DIR;EXCLUDE;LIBS;PRIVATE_LIBS" ${ARGN})
  if(NOT ARG_DIR)
    set(ARG_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  set(_src)
  foreach(_dir IN LISTS ARG_DIR)
    file(GLOB_RECURSE _more CONFIGURE_DEPENDS ${_dir}/*.cpp ${_dir}/*.h)
    list(APPEND _src ${_more})
  endforeach()
  foreach(_regex IN LISTS ARG_EXCLUDE)
    list(FILTER _src EXCLUDE REGEX "${_regex}")
  endforeach()
  add_library(${name} STATIC ${_src})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_LIBS} PRIVATE ${ARG_PRIVATE_LIBS})
  ordavo_target_defaults(${name})
  ordavo_automoc(${name} ${_src})
  if(ARG_UNITY AND ORDAVO_UNITY_BATCH GREATER 0)
    ordavo_unity_batches(${name} ${_src})
  endif()
  if(ARG_WIDGETS)
    ordavo_qt_pch(${name} Widgets)
  else()
    ordavo_qt_pch(${name})
  endif()
endfunction()
