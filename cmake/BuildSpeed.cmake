# Build speed on small machines: the LLVM linker (a test binary links in a few seconds instead of
# half a minute), ccache when installed (a rebuild of unchanged units costs nothing), the headers
# nearly every unit includes parsed once per target instead of once per unit, and unity builds.
# The browser build keeps Emscripten's own linker and builds in batches too, without the rest.
option(SHELFTRIO_PCH "Precompile the common headers of every target" ON)
option(SHELFTRIO_UNITY "Compile each target's units in batches, one compiler run per batch" ON)
if(EMSCRIPTEN)
  set(SHELFTRIO_PCH OFF)
else()
  find_program(SHELFTRIO_LLD ld.lld)
  find_program(SHELFTRIO_CCACHE ccache)
endif()

if(SHELFTRIO_LLD)
  add_link_options(-fuse-ld=lld)
endif()

# A batch of eight units parses the headers they share once: a full build takes about half the
# compiler time. The units of a batch share one scope, so file-local helpers need names of their own.
if(SHELFTRIO_UNITY)
  set(CMAKE_UNITY_BUILD ON)
  set(CMAKE_UNITY_BUILD_BATCH_SIZE 8)
  # GCC takes every unit of a batch but the first for a header, where an anonymous type in a
  # coroutine's frame draws a warning meant for headers.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(-Wno-subobject-linkage)
  endif()
endif()

if(SHELFTRIO_CCACHE)
  # Precompiled headers need ccache to look past their defines and times.
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env
      "CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime" ${SHELFTRIO_CCACHE})
endif()

set(SHELFTRIO_PCH_HEADERS <algorithm> <cstdint> <filesystem> <fstream> <functional> <map> <memory> <optional>
    <string> <string_view> <vector> <fmt/format.h> <nlohmann/json.hpp>)

# Every library and program of the folder and those below it with a few units or more (the tests
# also precompile GoogleTest).
function(shelftrio_precompile_headers dir)
  if(NOT SHELFTRIO_PCH)
    return()
  endif()
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    get_target_property(sources ${target} SOURCES)
    list(FILTER sources INCLUDE REGEX "\\.cpp$")
    list(LENGTH sources units)
    if((type STREQUAL "STATIC_LIBRARY" OR type STREQUAL "EXECUTABLE") AND units GREATER_EQUAL 3)
      set(headers ${SHELFTRIO_PCH_HEADERS})
      if(target MATCHES "_tests$")
        list(APPEND headers <gtest/gtest.h>)
      endif()
      target_precompile_headers(${target} PRIVATE ${headers})
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir IN LISTS subdirs)
    shelftrio_precompile_headers(${subdir})
  endforeach()
endfunction()
