# FindFirebird: the Firebird 3 client library (fbclient) and its OO API header firebird/Interface.h.
# Defines Firebird_FOUND, Firebird_INCLUDE_DIR, Firebird_LIBRARY and the imported target Firebird::fbclient.
find_path(Firebird_INCLUDE_DIR NAMES firebird/Interface.h
          PATHS /usr/include /opt/firebird/include)
find_library(Firebird_LIBRARY NAMES fbclient
             PATHS /usr/lib/x86_64-linux-gnu /opt/firebird/lib)

include(FindPackageHandleStandardArgs)
find_package_handle_standard_args(Firebird REQUIRED_VARS Firebird_LIBRARY Firebird_INCLUDE_DIR)

if(Firebird_FOUND AND NOT TARGET Firebird::fbclient)
  add_library(Firebird::fbclient UNKNOWN IMPORTED)
  set_target_properties(Firebird::fbclient PROPERTIES
                        IMPORTED_LOCATION "${Firebird_LIBRARY}"
                        INTERFACE_INCLUDE_DIRECTORIES "${Firebird_INCLUDE_DIR}")
endif()
mark_as_advanced(Firebird_INCLUDE_DIR Firebird_LIBRARY)
