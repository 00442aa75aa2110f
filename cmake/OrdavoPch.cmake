# ordavo_qt_pch(target [Widgets]): precompiled Qt headers of a library.
function(ordavo_qt_pch target)
  set(_headers <QString> <QStringList> <QByteArray> <QDateTime> <QDir> <QFile> <QFileInfo>
               <QList> <QMap> <QHash> <QVariant> <vector> <string> <memory> <functional>)
  if("Widgets" IN_LIST ARGN)
    list(APPEND _headers <QWidget> <QApplication>)
  endif()
  target_precompile_headers(${target} PRIVATE ${_headers})
endfunction()

# ordavo_library(name folder LIBS ...): one static library per layer folder, sources globbed from it.
function(ordavo_library name)
  cmake_parse_arguments(ARG "WIDGETS" "" "LIBS" ${ARGN})
  file(GLOB_RECURSE _src CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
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
