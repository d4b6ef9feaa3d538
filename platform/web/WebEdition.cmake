# The browser edition: the program and the portable platform sources as on the desktop,
# with the browser implementation of the platform layer (platform/web/) instead of Qt's.
# Included from the top-level CMakeLists.txt when cross-compiling to wasm32-wasi.
enable_language(C)

# Optimized for size: the page fetches, compiles and (in the single file) carries every byte,
# while a frame's work is a small part of the frame either way (docs/performance.md). Given
# after the build type's own -O, so that it wins in a build folder configured before.
if(CMAKE_BUILD_TYPE STREQUAL "Release")
  add_compile_options(-Oz)
endif()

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
# -O0 at the link only: clang otherwise runs binaryen's optimizer over the linked module
# itself, which drops the functions' names that the Asyncify list below names them by (the
# site's step optimizes it anyway).
target_link_options(molvap PRIVATE -mexec-model=reactor -Wl,--error-limit=0 -O0)

# --- the site: build/web/site/ and the single offline file build/web/molvap.html ----------
# Asyncify lets a handler wait in the page's modal boxes, or out a tour tick, and go on
# where it was once they close or the time has come (web/suspend.js). Only calls that can
# reach the imports marked as waiting in PageImports.h are rewritten.
set(PAGE_IMPORTS_H ${CMAKE_SOURCE_DIR}/platform/web/PageImports.h)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PAGE_IMPORTS_H})
file(STRINGS ${PAGE_IMPORTS_H} waiting_lines REGEX "^MOLVAP_PAGE_IMPORT_WAITS\\(")
set(ASYNCIFY_IMPORTS)
foreach(line IN LISTS waiting_lines)
  string(REGEX REPLACE "^MOLVAP_PAGE_IMPORT_WAITS\\(([A-Za-z0-9_]+)\\).*" "molvap.\\1" import
                       "${line}")
  list(APPEND ASYNCIFY_IMPORTS ${import})
endforeach()
if(NOT ASYNCIFY_IMPORTS)
  message(FATAL_ERROR "No import marked MOLVAP_PAGE_IMPORT_WAITS in ${PAGE_IMPORTS_H}")
endif()
list(JOIN ASYNCIFY_IMPORTS "," ASYNCIFY_IMPORTS_ARG)

find_program(MOLVAP_WASM_OPT wasm-opt REQUIRED)
find_program(MOLVAP_NODE node REQUIRED)
# The build's files, by their own names: the single offline file is made from them, and the
# served site (SERVED_DIR) from them with every name carrying its content's hash.
set(SITE_DIR ${CMAKE_BINARY_DIR}/files)
set(SERVED_DIR ${CMAKE_BINARY_DIR}/site)
file(GLOB PAGE_MODULES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/web/*.js)
# Only the functions in WaitingFunctions.txt are instrumented (scripts/make-program.mjs).
set(WAITING_FUNCTIONS ${CMAKE_CURRENT_LIST_DIR}/WaitingFunctions.txt)
add_custom_command(
  OUTPUT ${SITE_DIR}/molvap.wasm
  COMMAND ${CMAKE_COMMAND} -E make_directory ${SITE_DIR}
  COMMAND ${CMAKE_COMMAND} -E env MOLVAP_WASM_OPT=${MOLVAP_WASM_OPT} ${MOLVAP_NODE}
          ${CMAKE_SOURCE_DIR}/scripts/make-program.mjs $<TARGET_FILE:molvap> ${SITE_DIR}/molvap.wasm
          ${ASYNCIFY_IMPORTS_ARG} ${WAITING_FUNCTIONS}
  DEPENDS molvap ${WAITING_FUNCTIONS} ${CMAKE_SOURCE_DIR}/scripts/make-program.mjs
  COMMENT "Making the page's program, with Asyncify around ${ASYNCIFY_IMPORTS_ARG}"
  VERBATIM)

# The page's own files are copied as they are: none of them is compiled. Of its scripts only
# the start check stands on its own (it must run where the modules cannot); the modules are
# bundled into one script for the served site (scripts/publish-site.mjs) and for the offline
# file (scripts/inline-site.mjs).
file(GLOB PAGE_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/web/*.html
     ${CMAKE_SOURCE_DIR}/web/*.css)
list(APPEND PAGE_FILES ${CMAKE_SOURCE_DIR}/web/startcheck.js)
set(SITE_COPIES)
macro(molvap_site_copy source name)
  add_custom_command(
    OUTPUT ${SITE_DIR}/${name}
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${SITE_DIR}/${name}
    DEPENDS ${source}
    VERBATIM)
  list(APPEND SITE_COPIES ${SITE_DIR}/${name})
endmacro()
# The page itself is written with the list of languages in its chooser (below).
list(FILTER PAGE_FILES EXCLUDE REGEX "/index\\.html$")
foreach(file IN LISTS PAGE_FILES)
  get_filename_component(name ${file} NAME)
  molvap_site_copy(${file} ${name})
endforeach()
# The numbers the page shares with the program, from the headers that define them.
add_custom_command(
  OUTPUT ${SITE_DIR}/constants.js
  COMMAND ${CMAKE_COMMAND} -DTYPES_H=${CMAKE_SOURCE_DIR}/platform/Types.h
          -DCONTROLS_H=${CMAKE_SOURCE_DIR}/platform/Controls.h -DOUTPUT=${SITE_DIR}/constants.js
          -P ${CMAKE_SOURCE_DIR}/cmake/PageConstants.cmake
  DEPENDS ${CMAKE_SOURCE_DIR}/platform/Types.h ${CMAKE_SOURCE_DIR}/platform/Controls.h
          ${CMAKE_SOURCE_DIR}/cmake/PageConstants.cmake
  COMMENT "Writing the page's constants"
  VERBATIM)
list(APPEND SITE_COPIES ${SITE_DIR}/constants.js)
# The program's icon for the browser's tab, in the two sizes a tab shows it at.
foreach(size 16 32)
  molvap_site_copy(${CMAKE_SOURCE_DIR}/packaging/icons/${size}x${size}/molvap.png
                   icon-${size}.png)
endforeach()
# The page's texts in the program's default font, and its Chinese in the font the desktop
# falls back to, each with its licence. Both are cut to the characters the page's texts
# use (a few hundred of thousands), so they follow every text that the page can show.
# Debian's fonttools is for Debian's own python3, whichever python3 comes first on the path.
find_program(MOLVAP_FONT_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
file(GLOB_RECURSE FONT_TEXTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/po/*.po
     ${CMAKE_SOURCE_DIR}/po/molvap.pot ${CMAKE_SOURCE_DIR}/po/pseudo.py
     ${CMAKE_SOURCE_DIR}/resources/help/*.html ${CMAKE_SOURCE_DIR}/web/*.js
     ${CMAKE_SOURCE_DIR}/web/*.html ${CMAKE_SOURCE_DIR}/web/molvap.css)
add_custom_command(
  OUTPUT ${SITE_DIR}/DejaVuSans.woff2 ${SITE_DIR}/WenQuanYiMicroHei.woff2
  COMMAND ${MOLVAP_FONT_PYTHON} ${CMAKE_SOURCE_DIR}/scripts/subset-fonts.py ${CMAKE_SOURCE_DIR}
          ${SITE_DIR}
  DEPENDS ${CMAKE_SOURCE_DIR}/scripts/subset-fonts.py ${FONT_TEXTS}
  COMMENT "Cutting the page's fonts to its texts"
  VERBATIM)
list(APPEND SITE_COPIES ${SITE_DIR}/DejaVuSans.woff2 ${SITE_DIR}/WenQuanYiMicroHei.woff2)
molvap_site_copy(/usr/share/doc/fonts-dejavu-core/copyright DejaVu-LICENSE.txt)
molvap_site_copy(/usr/share/doc/fonts-wqy-microhei/copyright WenQuanYi-LICENSE.txt)

# --- the languages: site/lang/ and site/help/<code>/ ----------------------------------------
# Every catalogue, the pseudo-locales among them for the layout tests, as the desktop build
# compiles them (cmake/Catalogues.cmake); the page fetches only the one it speaks. The
# list of real languages goes into lang/index.json and into the page's chooser, so that an
# English page asks for nothing of them. (lang/<code>.stamps, the painted texts, are made
# with the program's stamps.)
include(${CMAKE_SOURCE_DIR}/cmake/Catalogues.cmake)
# The translated help books, as far as the translators have written them.
file(GLOB TRANSLATED_HELP CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resources/help/*/molvap.html
     ${CMAKE_SOURCE_DIR}/resources/help/*/winhelp.html)
foreach(book IN LISTS TRANSLATED_HELP)
  get_filename_component(folder ${book} DIRECTORY)
  get_filename_component(locale ${folder} NAME)
  get_filename_component(name ${book} NAME)
  molvap_site_copy(${book} help/${locale}/${name})
endforeach()
foreach(locale IN LISTS MOLVAP_LOCALES MOLVAP_PSEUDO_LOCALES)
  molvap_site_copy(${MOLVAP_CATALOGUE_DIR}/${locale}.mo lang/${locale}.mo)
endforeach()
add_custom_command(
  OUTPUT ${SITE_DIR}/index.html ${SITE_DIR}/lang/index.json
  COMMAND ${CMAKE_COMMAND} -E make_directory ${SITE_DIR}/lang
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/scripts/site-languages.py
          ${CMAKE_SOURCE_DIR}/resources/help ${CMAKE_SOURCE_DIR}/web/index.html
          ${SITE_DIR}/index.html ${SITE_DIR}/lang/index.json ${MOLVAP_PO_FILES}
  DEPENDS ${CMAKE_SOURCE_DIR}/web/index.html ${CMAKE_SOURCE_DIR}/scripts/site-languages.py
          ${MOLVAP_PO_FILES} ${TRANSLATED_HELP}
  COMMENT "Writing the page's list of languages"
  VERBATIM)
list(APPEND SITE_COPIES ${SITE_DIR}/index.html ${SITE_DIR}/lang/index.json)

# --- the stamps: the table compiled in, and site/lang/<code>.stamps ------------------------
# Rendered with Qt by the desktop build's molvap_bake_stamps (scripts/web.sh builds that tool
# first and passes it here): English's into a table the program carries, and each
# language's painted texts into a file the page fetches with that language only
# (platform/StampFile.h). The baker carries the same catalogues as this build's lang/.
set(MOLVAP_BAKE_STAMPS "" CACHE FILEPATH "The desktop build's molvap_bake_stamps")
if(NOT MOLVAP_BAKE_STAMPS)
  message(FATAL_ERROR "Set MOLVAP_BAKE_STAMPS to the desktop build's molvap_bake_stamps")
endif()
if(NOT DEFINED MOLVAP_CATALOGUE_DIR)
  include(${CMAKE_SOURCE_DIR}/cmake/Catalogues.cmake)
endif()
set(BAKED_STAMPS_CPP ${CMAKE_BINARY_DIR}/generated/BakedStamps.cpp)
set(LANGUAGE_STAMPS)
foreach(locale IN LISTS MOLVAP_LOCALES MOLVAP_PSEUDO_LOCALES)
  list(APPEND LANGUAGE_STAMPS ${SITE_DIR}/lang/${locale}.stamps)
endforeach()
add_custom_command(
  OUTPUT ${BAKED_STAMPS_CPP} ${LANGUAGE_STAMPS}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated ${SITE_DIR}/lang
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ${MOLVAP_BAKE_STAMPS}
          ${BAKED_STAMPS_CPP} ${SITE_DIR}/lang
  DEPENDS ${MOLVAP_BAKE_STAMPS}
  COMMENT "Baking the text and ellipse stamps, and each language's"
  VERBATIM)
target_sources(molvap PRIVATE ${BAKED_STAMPS_CPP})
list(APPEND SITE_COPIES ${LANGUAGE_STAMPS})

# The same page as one file, for a USB stick or a learning platform: it runs opened from
# the disk, with no server.
set(SINGLE_FILE ${CMAKE_BINARY_DIR}/molvap.html)
add_custom_command(
  OUTPUT ${SINGLE_FILE}
  COMMAND ${MOLVAP_NODE} ${CMAKE_SOURCE_DIR}/scripts/inline-site.mjs ${SITE_DIR} ${SINGLE_FILE}
  DEPENDS ${SITE_DIR}/molvap.wasm ${SITE_COPIES} ${CMAKE_SOURCE_DIR}/scripts/inline-site.mjs
          ${PAGE_MODULES}
          ${CMAKE_SOURCE_DIR}/scripts/bundle-modules.mjs
  COMMENT "Writing the single offline file"
  VERBATIM)

# The served site: hashed names, the manifest, the service worker, .gz and .br beside.
add_custom_command(
  OUTPUT ${SERVED_DIR}/index.html ${SERVED_DIR}/sw.js
  COMMAND ${MOLVAP_NODE} ${CMAKE_SOURCE_DIR}/scripts/publish-site.mjs ${SITE_DIR} ${SERVED_DIR}
  DEPENDS ${SITE_DIR}/molvap.wasm ${SITE_COPIES} ${PAGE_MODULES}
          ${CMAKE_SOURCE_DIR}/scripts/publish-site.mjs ${CMAKE_SOURCE_DIR}/scripts/bundle-modules.mjs
          ${CMAKE_SOURCE_DIR}/packaging/org.molvap.Molvap.desktop
          ${CMAKE_SOURCE_DIR}/packaging/icons/192x192/molvap.png
          ${CMAKE_SOURCE_DIR}/packaging/icons/512x512/molvap.png
          ${CMAKE_SOURCE_DIR}/packaging/icons/maskable/molvap-512.png
  COMMENT "Writing the served site: hashed names, manifest, service worker, .gz and .br"
  VERBATIM)

# The sizes the page may not grow past (scripts/size-budget.mjs names what grew).
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/size-budget.txt
  COMMAND ${MOLVAP_NODE} ${CMAKE_SOURCE_DIR}/scripts/size-budget.mjs ${SITE_DIR}/molvap.wasm
          ${SINGLE_FILE} ${CMAKE_BINARY_DIR}/size-budget.txt
  DEPENDS ${SITE_DIR}/molvap.wasm ${SINGLE_FILE} ${CMAKE_SOURCE_DIR}/scripts/size-budget.mjs
  COMMENT "Checking the program's and the single file's sizes against their budget"
  VERBATIM)
add_custom_target(molvap_site ALL DEPENDS ${SITE_DIR}/molvap.wasm ${SITE_COPIES} ${SINGLE_FILE}
                  ${SERVED_DIR}/index.html ${CMAKE_BINARY_DIR}/size-budget.txt)
