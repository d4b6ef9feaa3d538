# The translations: every po/<locale>.po, and the two pseudo-locales written from the
# template for the layout tests, compiled with msgfmt into .mo files in
# ${CMAKE_BINARY_DIR}/locale. A language is added by adding its .po file.
# Sets MOLVAP_LOCALES (the real ones), MOLVAP_PSEUDO_LOCALES and MOLVAP_CATALOGUE_FILES.
find_program(MSGFMT_EXECUTABLE msgfmt REQUIRED)
find_package(Python3 REQUIRED COMPONENTS Interpreter)

set(MOLVAP_CATALOGUE_DIR ${CMAKE_BINARY_DIR}/locale)
file(MAKE_DIRECTORY ${MOLVAP_CATALOGUE_DIR})
file(GLOB MOLVAP_PO_FILES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/po/*.po)
list(SORT MOLVAP_PO_FILES)
set(MOLVAP_LOCALES "")
set(MOLVAP_PSEUDO_LOCALES en_XA ar_XB)
set(MOLVAP_CATALOGUE_FILES "")

foreach(po IN LISTS MOLVAP_PO_FILES)
  get_filename_component(locale ${po} NAME_WE)
  list(APPEND MOLVAP_LOCALES ${locale})
  set(mo ${MOLVAP_CATALOGUE_DIR}/${locale}.mo)
  # --check refuses a translation that drops a format's placeholders or breaks the file;
  # the statistics say how many entries a language still lacks.
  add_custom_command(
    OUTPUT ${mo}
    COMMAND ${MSGFMT_EXECUTABLE} --check --statistics -o ${mo} ${po}
    DEPENDS ${po}
    COMMENT "Compiling the ${locale} catalogue")
  list(APPEND MOLVAP_CATALOGUE_FILES ${mo})
endforeach()

foreach(locale IN LISTS MOLVAP_PSEUDO_LOCALES)
  set(po ${MOLVAP_CATALOGUE_DIR}/${locale}.po)
  set(mo ${MOLVAP_CATALOGUE_DIR}/${locale}.mo)
  add_custom_command(
    OUTPUT ${mo}
    COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/po/pseudo.py
            ${PROJECT_SOURCE_DIR}/po/molvap.pot ${locale} ${po}
    COMMAND ${MSGFMT_EXECUTABLE} --check -o ${mo} ${po}
    DEPENDS ${PROJECT_SOURCE_DIR}/po/molvap.pot ${PROJECT_SOURCE_DIR}/po/pseudo.py
    COMMENT "Writing the ${locale} pseudo-locale")
  list(APPEND MOLVAP_CATALOGUE_FILES ${mo})
endforeach()

add_custom_target(molvap_catalogues ALL DEPENDS ${MOLVAP_CATALOGUE_FILES})
