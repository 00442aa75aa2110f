# Compiler cache. scripts/build points CCACHE_DIR at a folder outside the checkout, so that a clean
# clone (CI's, say) hits what the developer's own build made. Paths under the checkout are made
# relative (base directory) and the working folder is not hashed, so the same sources at another path
# give the same keys. Depend mode takes the headers from the compiler's own dependency file (Ninja
# always asks for one) instead of running the preprocessor first: a miss, which is every compile of a
# clean build with an empty cache, costs no more than the compile.
# Sloppiness: only what the precompiled headers need. A unit that uses one cannot be checked for
# __DATE__/__TIME__ or for the defines the header saw (pch_defines, time_macros; the header is built
# with the same flags and defines as its users, and those are hashed on each user's command line), and
# its .gch is always newer than the compile that follows it (include_file_mtime, include_file_ctime).
# A .gch differs byte for byte between two compiles of the same header, so the cache hashes the digest
# of its inputs that cmake/pch-compile writes beside it (pch_external_checksum).
find_program(ORDAVO_CCACHE ccache)
set(ORDAVO_CCACHE_LAUNCHER)
if(ORDAVO_CCACHE)
  set(ORDAVO_CCACHE_LAUNCHER ${CMAKE_COMMAND} -E env
      CCACHE_BASEDIR=${CMAKE_SOURCE_DIR}
      CCACHE_NOHASHDIR=1
      CCACHE_DEPEND=1
      CCACHE_PCH_EXTSUM=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
      ${ORDAVO_CCACHE})
  set(CMAKE_C_COMPILER_LAUNCHER ${ORDAVO_CCACHE_LAUNCHER})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${ORDAVO_CCACHE_LAUNCHER})
endif()
