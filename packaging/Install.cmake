# What an install holds: a launcher on the PATH, the program in a folder of its own, and what
# a desktop needs to list it in its menu and software centre. Every destination is relative
# to the install prefix, so an install can be moved as a whole.

set(MOLVAP_PROGRAM_DIR ${CMAKE_INSTALL_LIBEXECDIR}/molvap)
install(TARGETS molvap RUNTIME DESTINATION ${MOLVAP_PROGRAM_DIR})

# The launcher finds the program from its own place: it holds the way from one folder to the
# other, not an absolute path.
file(RELATIVE_PATH MOLVAP_LIBEXEC_FROM_BINDIR ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_FULL_LIBEXECDIR})
configure_file(${CMAKE_CURRENT_LIST_DIR}/molvap.in ${CMAKE_CURRENT_BINARY_DIR}/packaging/molvap
               @ONLY)
install(PROGRAMS ${CMAKE_CURRENT_BINARY_DIR}/packaging/molvap DESTINATION ${CMAKE_INSTALL_BINDIR})

# Made from the window icon by make_icons.py.
foreach(size 16 24 32 48 64 128 256)
  install(FILES ${CMAKE_CURRENT_LIST_DIR}/icons/${size}x${size}/molvap.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

# Translated at build time (below).
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/packaging/org.molvap.Molvap.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/packaging/org.molvap.Molvap.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The help books are built into the program; these copies are for reading in a browser.
install(FILES ${HELP_BOOK_FILES} ${PROJECT_SOURCE_DIR}/LICENSE
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/molvap)

# The desktop entry and the AppStream file in every language: msgfmt merges the catalogues'
# translations of Name, GenericName, Comment, Keywords, the summary and the description
# into them. It reads the catalogues from one folder with a LINGUAS list, staged here.
set(MOLVAP_PO_STAGE ${CMAKE_CURRENT_BINARY_DIR}/packaging/po)
list(JOIN MOLVAP_LOCALES "\n" linguas)
file(MAKE_DIRECTORY ${MOLVAP_PO_STAGE})
file(CONFIGURE OUTPUT ${MOLVAP_PO_STAGE}/LINGUAS CONTENT "${linguas}\n")
set(MOLVAP_DESKTOP_ENTRY ${CMAKE_CURRENT_BINARY_DIR}/packaging/org.molvap.Molvap.desktop)
set(MOLVAP_METAINFO ${CMAKE_CURRENT_BINARY_DIR}/packaging/org.molvap.Molvap.metainfo.xml)
add_custom_command(
  OUTPUT ${MOLVAP_DESKTOP_ENTRY} ${MOLVAP_METAINFO}
  COMMAND ${CMAKE_COMMAND} -E copy ${MOLVAP_PO_FILES} ${MOLVAP_PO_STAGE}
  COMMAND ${MSGFMT_EXECUTABLE} --desktop
          --template=${CMAKE_CURRENT_LIST_DIR}/org.molvap.Molvap.desktop -d ${MOLVAP_PO_STAGE}
          -o ${MOLVAP_DESKTOP_ENTRY}
  COMMAND ${MSGFMT_EXECUTABLE} --xml
          --template=${CMAKE_CURRENT_LIST_DIR}/org.molvap.Molvap.metainfo.xml
          -d ${MOLVAP_PO_STAGE} -o ${MOLVAP_METAINFO}
  DEPENDS ${MOLVAP_PO_FILES} ${CMAKE_CURRENT_LIST_DIR}/org.molvap.Molvap.desktop
          ${CMAKE_CURRENT_LIST_DIR}/org.molvap.Molvap.metainfo.xml
  COMMENT "Translating the desktop entry and the AppStream file"
  VERBATIM)
add_custom_target(molvap_desktop_metadata ALL DEPENDS ${MOLVAP_DESKTOP_ENTRY} ${MOLVAP_METAINFO})
