# The program's sources, the same for both editions: every .cpp in the program's folders
# except the desktop's main(), and the help books compiled in as text. Sets CORE_SOURCES.
set(PROGRAM_DIRS shell gas scene animation tour settings resources)
set(CORE_SOURCES)
foreach(dir IN LISTS PROGRAM_DIRS)
  file(GLOB dir_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  list(APPEND CORE_SOURCES ${dir_sources})
endforeach()
list(REMOVE_ITEM CORE_SOURCES ${CMAKE_SOURCE_DIR}/shell/main.cpp)

set(HELP_BOOKS_CPP ${CMAKE_BINARY_DIR}/generated/HelpBooks.cpp)
file(GLOB HELP_BOOK_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resources/help/*.html)
add_custom_command(
  OUTPUT ${HELP_BOOKS_CPP}
  COMMAND ${CMAKE_COMMAND} -DOUTPUT=${HELP_BOOKS_CPP}
          -DBOOKS_DIR=${CMAKE_SOURCE_DIR}/resources/help
          -P ${CMAKE_SOURCE_DIR}/resources/help/EmbedHelpBooks.cmake
  DEPENDS ${HELP_BOOK_FILES} ${CMAKE_SOURCE_DIR}/resources/help/EmbedHelpBooks.cmake
  COMMENT "Embedding the help books")
list(APPEND CORE_SOURCES ${HELP_BOOKS_CPP})
