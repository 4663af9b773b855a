# Every library comes from a Debian package that scripts/setup installs.
find_package(SDL2 CONFIG REQUIRED)
find_package(SDL2_ttf CONFIG REQUIRED)
find_package(SDL2_image CONFIG REQUIRED)
find_package(SDL2_mixer CONFIG REQUIRED)
# Static builds (the browser's) name their targets -static.
foreach(sdl_library IN ITEMS SDL2_ttf SDL2_image SDL2_mixer)
  if(NOT TARGET ${sdl_library}::${sdl_library} AND TARGET ${sdl_library}::${sdl_library}-static)
    add_library(${sdl_library}::${sdl_library} ALIAS ${sdl_library}::${sdl_library}-static)
  endif()
endforeach()
find_package(nlohmann_json CONFIG REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(fmt CONFIG REQUIRED)
find_package(spdlog CONFIG REQUIRED)
find_package(CLI11 CONFIG REQUIRED)
find_package(box2d CONFIG REQUIRED)
if(NOT EMSCRIPTEN)
  find_package(GTest CONFIG REQUIRED)
endif()
if(SHELFTRIO_BENCH)
  find_package(benchmark CONFIG REQUIRED)
endif()

# libcsv ships no CMake config.
find_path(CSV_INCLUDE_DIR csv.h REQUIRED)
find_library(CSV_LIBRARY csv REQUIRED)
add_library(csv::csv UNKNOWN IMPORTED)
set_target_properties(csv::csv PROPERTIES
  IMPORTED_LOCATION "${CSV_LIBRARY}"
  INTERFACE_INCLUDE_DIRECTORIES "${CSV_INCLUDE_DIR}")

# libgettextpo (translators' PO files) ships no CMake config either.
find_path(GETTEXTPO_INCLUDE_DIR gettext-po.h REQUIRED)
find_library(GETTEXTPO_LIBRARY gettextpo REQUIRED)
add_library(gettextpo::gettextpo UNKNOWN IMPORTED)
set_target_properties(gettextpo::gettextpo PROPERTIES
  IMPORTED_LOCATION "${GETTEXTPO_LIBRARY}"
  INTERFACE_INCLUDE_DIRECTORIES "${GETTEXTPO_INCLUDE_DIR}")
