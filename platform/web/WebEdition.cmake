# The browser edition: the program and the portable platform sources as on the desktop,
# with the browser implementation of the platform layer (platform/web/) instead of Qt's.
# Included from the top-level CMakeLists.txt when cross-compiling to wasm32-wasi.
enable_language(C)

include(${CMAKE_SOURCE_DIR}/cmake/SourceLists.cmake)
add_library(platform_portable OBJECT ${PLATFORM_PORTABLE_SOURCES})
target_include_directories(platform_portable PUBLIC ${CMAKE_SOURCE_DIR})

include(${CMAKE_SOURCE_DIR}/cmake/ProgramSources.cmake)
# The page keeps the setting in local storage (settings/web/), not in the desktop's file.
list(REMOVE_ITEM CORE_SOURCES ${SETTINGS_FILE_SOURCES})
add_library(molvap_core OBJECT ${CORE_SOURCES})
target_include_directories(molvap_core PUBLIC ${CMAKE_SOURCE_DIR})

add_executable(molvap ${PLATFORM_WEB_SOURCES} ${CMAKE_SOURCE_DIR}/shell/web/WebMain.cpp
               ${CMAKE_SOURCE_DIR}/settings/web/LocalStorageStore.cpp
               $<TARGET_OBJECTS:platform_portable> $<TARGET_OBJECTS:molvap_core>)
target_include_directories(molvap PRIVATE ${CMAKE_SOURCE_DIR})
# A reactor: no main(); the page calls the exported functions. Imports from the page are
# declared with import_module("molvap") in platform/web/PageImports.h.
target_link_options(molvap PRIVATE -mexec-model=reactor -Wl,--error-limit=0)

# The stamp table is rendered with Qt by the desktop build's molvap_bake_stamps;
# scripts/web.sh builds that tool first and passes it here.
set(MOLVAP_BAKE_STAMPS "" CACHE FILEPATH "The desktop build's molvap_bake_stamps")
if(NOT MOLVAP_BAKE_STAMPS)
  message(FATAL_ERROR "Set MOLVAP_BAKE_STAMPS to the desktop build's molvap_bake_stamps")
endif()
set(BAKED_STAMPS_CPP ${CMAKE_BINARY_DIR}/generated/BakedStamps.cpp)
add_custom_command(
  OUTPUT ${BAKED_STAMPS_CPP}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ${MOLVAP_BAKE_STAMPS} ${BAKED_STAMPS_CPP}
  DEPENDS ${MOLVAP_BAKE_STAMPS}
  COMMENT "Baking the text and ellipse stamps")
target_sources(molvap PRIVATE ${BAKED_STAMPS_CPP})
