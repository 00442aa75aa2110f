# ordavo_qt_pch(target [Widgets]): precompiled Qt headers of a library.
function(ordavo_qt_pch target)
  set(_headers <QString> <QStringList> <QByteArray> <QDateTime> <QDir> <QFile> <QFileInfo>
               <QList> <QMap> <QHash> <QVariant> <vector> <string> <memory> <functional>)
  if("Widgets" IN_LIST ARGN)
    list(APPEND _headers <QWidget> <QApplication>)
  endif()
  target_precompile_headers(${target} PRIVATE ${_headers})
endfunction()

# ordavo_library(name [DIR folder...] [WIDGETS] LIBS ... [PRIVATE_LIBS ...]): one static library per layer
# folder, sources globbed from it (the current folder unless DIR names others). LIBS are handed on to
# every user (what the library's headers expose); PRIVATE_LIBS only serve its own units.
function(ordavo_library name)
  cmake_parse_arguments(ARG "WIDGETS" "" "DIR;LIBS;PRIVATE_LIBS" ${ARGN})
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
  if(ARG_WIDGETS)
    ordavo_qt_pch(${name} Widgets)
  else()
    ordavo_qt_pch(${name})
  endif()
endfunction()
