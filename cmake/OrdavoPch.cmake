# ordavo_qt_pch(target [Widgets]): precompiled Qt headers of a library.
function(ordavo_qt_pch target)
  set(_headers <QString> <QStringList> <QByteArray> <QDateTime> <QDir> <QFile> <QFileInfo>
               <QList> <QMap> <QHash> <QVariant> <vector> <string> <memory> <functional>)
  if("Widgets" IN_LIST ARGN)
    list(APPEND _headers <QWidget> <QApplication>)
  endif()
  target_precompile_headers(${target} PRIVATE ${_headers})
endfunction()

# ordavo_library(name [DIR folder] [WIDGETS] LIBS ...): one static library per layer folder, sources
# globbed from it (the current folder unless DIR names a sub-folder).
function(ordavo_library name)
  cmake_parse_arguments(ARG "WIDGETS" "DIR" "LIBS" ${ARGN})
  if(NOT ARG_DIR)
    set(ARG_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  file(GLOB_RECURSE _src CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp ${ARG_DIR}/*.h)
  add_library(${name} STATIC ${_src})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
  ordavo_target_defaults(${name})
  if(ARG_WIDGETS)
    ordavo_qt_pch(${name} Widgets)
  else()
    ordavo_qt_pch(${name})
  endif()
endfunction()
