# The program's sources for molvap_core, the same for both editions (cmake/SourceLists.cmake),
# and the help books compiled in as text. Sets CORE_SOURCES.
include(${CMAKE_CURRENT_LIST_DIR}/SourceLists.cmake)
set(CORE_SOURCES ${PROGRAM_SOURCES} ${SETTINGS_FILE_SOURCES})

set(HELP_BOOKS_CPP ${CMAKE_BINARY_DIR}/generated/HelpBooks.cpp)
add_custom_command(
  OUTPUT ${HELP_BOOKS_CPP}
  COMMAND ${CMAKE_COMMAND} -DOUTPUT=${HELP_BOOKS_CPP}
          -DBOOKS_DIR=${CMAKE_SOURCE_DIR}/resources/help
          -P ${CMAKE_SOURCE_DIR}/resources/help/EmbedHelpBooks.cmake
  DEPENDS ${HELP_BOOK_FILES} ${CMAKE_SOURCE_DIR}/resources/help/EmbedHelpBooks.cmake
  COMMENT "Embedding the help books")
list(APPEND CORE_SOURCES ${HELP_BOOKS_CPP})
