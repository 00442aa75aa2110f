# Compiler cache: paths are made relative to the checkout so that clean clones share hits. Depend mode
# takes the headers from the compiler's own dependency file (Ninja always asks for one) instead of
# running the preprocessor first: a miss, which is every compile of a clean build with an empty cache,
# costs no more than the compile, and the precompiled header is not read twice.
find_program(ORDAVO_CCACHE ccache)
if(ORDAVO_CCACHE)
  set(_launcher ${CMAKE_COMMAND} -E env
      CCACHE_BASEDIR=${CMAKE_SOURCE_DIR}
      CCACHE_NOHASHDIR=1
      CCACHE_DEPEND=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
      ${ORDAVO_CCACHE})
  set(CMAKE_C_COMPILER_LAUNCHER ${_launcher})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${_launcher})
endif()
