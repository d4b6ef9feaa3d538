# Fails when a source file in the program's or the platform layer's folders is missing from
# cmake/SourceLists.cmake: such a file is not built, and the fault shows only later as a
# missing symbol, or not at all where nothing calls it yet.
#   cmake -DPROJECT_SOURCE_DIR=... -P cmake/CheckSourceLists.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/SourceLists.cmake)
set(listed ${PLATFORM_PORTABLE_SOURCES} ${PLATFORM_QT_SOURCES} ${PLATFORM_WEB_SOURCES}
    ${PROGRAM_SOURCES} ${SETTINGS_FILE_SOURCES} ${DESKTOP_LANGUAGE_SOURCES}
    ${HELP_BOOK_FILES})
# Built on their own, beside the lists: the desktop's and the page's main(), the page's
# setting store and the stamp baker.
list(APPEND listed ${PROJECT_SOURCE_DIR}/shell/main.cpp ${PROJECT_SOURCE_DIR}/shell/web/WebMain.cpp
     ${PROJECT_SOURCE_DIR}/settings/web/LocalStorageStore.cpp
     ${PROJECT_SOURCE_DIR}/tools/bake/BakeStamps.cpp)
set(found)
foreach(dir platform platform/qt platform/web shell shell/web gas scene data lab animation tour
        settings settings/web resources tools/bake)
  file(GLOB in_dir ${PROJECT_SOURCE_DIR}/${dir}/*.cpp ${PROJECT_SOURCE_DIR}/${dir}/*.c)
  list(APPEND found ${in_dir})
endforeach()
file(GLOB books ${PROJECT_SOURCE_DIR}/resources/help/*.html)
list(APPEND found ${books})
set(unlisted)
foreach(file IN LISTS found)
  if(NOT file IN_LIST listed)
    list(APPEND unlisted ${file})
  endif()
endforeach()
if(unlisted)
  list(JOIN unlisted "\n  " unlisted)
  message(FATAL_ERROR "Not in cmake/SourceLists.cmake, so not built:\n  ${unlisted}")
endif()
