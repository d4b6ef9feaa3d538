# The program's sources for molvap_core, the same for both editions (cmake/SourceLists.cmake),
# and the help books compiled in as text. Sets CORE_SOURCES.
include(${CMAKE_CURRENT_LIST_DIR}/SourceLists.cmake)
set(CORE_SOURCES ${PROGRAM_SOURCES} ${SETTINGS_FILE_SOURCES})
if(CMAKE_SYSTEM_NAME STREQUAL "WASI")
  set(EMBED_LOCALIZED_HELP OFF)
else()
  # The desktop carries every language: its catalogues and its help books.
  include(${CMAKE_CURRENT_LIST_DIR}/Catalogues.cmake)
  set(CATALOGUES_CPP ${CMAKE_BINARY_DIR}/generated/Catalogues.cpp)
  add_custom_command(
    OUTPUT ${CATALOGUES_CPP}
    COMMAND ${CMAKE_COMMAND} "-DCATALOGUES=${MOLVAP_CATALOGUE_FILES}" -DOUTPUT=${CATALOGUES_CPP}
            -P ${CMAKE_CURRENT_LIST_DIR}/EmbedCatalogues.cmake
    DEPENDS ${MOLVAP_CATALOGUE_FILES} ${CMAKE_CURRENT_LIST_DIR}/EmbedCatalogues.cmake
    COMMENT "Embedding the catalogues"
    VERBATIM)
  list(APPEND CORE_SOURCES ${DESKTOP_LANGUAGE_SOURCES} ${CATALOGUES_CPP})
  set(EMBED_LOCALIZED_HELP ON)
endif()
file(GLOB LOCALIZED_HELP_BOOK_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resources/help/*/*.html)

set(HELP_BOOKS_CPP ${CMAKE_BINARY_DIR}/generated/HelpBooks.cpp)
add_custom_command(
  OUTPUT ${HELP_BOOKS_CPP}
  COMMAND ${CMAKE_COMMAND} -DOUTPUT=${HELP_BOOKS_CPP}
          -DBOOKS_DIR=${CMAKE_SOURCE_DIR}/resources/help -DLOCALIZED=${EMBED_LOCALIZED_HELP}
          -P ${CMAKE_SOURCE_DIR}/resources/help/EmbedHelpBooks.cmake
  DEPENDS ${HELP_BOOK_FILES} ${LOCALIZED_HELP_BOOK_FILES}
          ${CMAKE_SOURCE_DIR}/resources/help/EmbedHelpBooks.cmake
  COMMENT "Embedding the help books")
list(APPEND CORE_SOURCES ${HELP_BOOKS_CPP})
