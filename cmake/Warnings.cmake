# Project-wide compile flags: strict warnings, optional sanitizers.
add_library(shelftrio_options INTERFACE)
target_compile_options(shelftrio_options INTERFACE -Wall -Wextra -Wpedantic)
# GCC 12 reports false -Wrestrict hits inside std::string concatenation at -O2 and above, and
# false -Wstringop-overflow and -Warray-bounds hits inside std::string's copies at -O3 (the
# release build).
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(shelftrio_options INTERFACE -Wno-restrict -Wno-stringop-overflow -Wno-array-bounds)
endif()
# The browser's libc++ 13 has only <experimental/coroutine>, which its clang 14 calls deprecated.
if(EMSCRIPTEN)
  target_compile_options(shelftrio_options INTERFACE -Wno-deprecated-experimental-coroutine)
endif()
# Debug information is most of a build's size on disk; compressed it takes half the space.
target_compile_options(shelftrio_options INTERFACE $<$<CONFIG:Debug,RelWithDebInfo>:-gz>)
target_link_options(shelftrio_options INTERFACE $<$<CONFIG:Debug,RelWithDebInfo>:-gz>)
if(SHELFTRIO_WERROR)
  target_compile_options(shelftrio_options INTERFACE -Werror)
endif()
if(SHELFTRIO_SANITIZE)
  target_compile_options(shelftrio_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(shelftrio_options INTERFACE -fsanitize=address,undefined)
endif()
if(SHELFTRIO_FUZZ)
  # Coverage for libFuzzer in every library; only the fuzz targets link its main.
  # Clang 14 cannot emit the function-type check in coroutines built with coverage ("Cannot
  # represent a difference across sections"); the rest of the undefined checks stay.
  target_compile_options(shelftrio_options INTERFACE -fsanitize=fuzzer-no-link -fno-sanitize=function)
endif()
