# A Debian package of the install (cpack -G DEB). Its dependencies on shared libraries are
# found by dpkg-shlibdeps from the executable; the font is added by hand, because the program
# asks for it by name at run time and nothing links against it.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME molvap)
set(CPACK_PACKAGE_VENDOR "The Molvap developers")
set(CPACK_PACKAGE_CONTACT "The Molvap developers <molvap@example.invalid>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "ideal gas lab for the classroom")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
# The package lands in the build folder, wherever cpack is run from.
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR})

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Molvap developers <molvap@example.invalid>")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://molvap.example.org/")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
# The summary above is the first line of the package's description; this is the rest.
set(CPACK_PACKAGE_DESCRIPTION
    "Molvap shows the behaviour of an ideal gas: up to fifty molecules move in a
vessel under a piston, and four scroll bars set the volume, the amount of gas,
the temperature and the pressure, tied together by PV = nRT. Two quantities
vary while two are held constant, and a panel shows the kinetic-energy
distribution of the molecules at the current temperature.

A six-step guided tour shows each gas law happen and traces it on a small
state graph. Molvap starts from the desktop menu or as molvap; each user's
animation rate is kept in ~/.local/share/molvap/molvap.dat (under
XDG_DATA_HOME when that is set).")

# A source package would otherwise sweep up every developer's build folders.
set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git/" "/build[^/]*/" "/run/" "/out/" "__pycache__")

include(CPack)
