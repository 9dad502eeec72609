# The Debian package: `cpack -G DEB` in the build directory makes
# veltra_<version>_<arch>.deb from the install rules, installed under /usr.
set(CPACK_PACKAGE_NAME ${VELTRA_PROGRAM})
# The install rules' one component, named, so that the package's install keeps
# a list of its own (install_manifest_Unspecified.txt) and leaves the list of
# `cmake --install`, build/install_manifest.txt, to say what to remove.
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};${PROJECT_NAME};Unspecified;/")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "${VELTRA_DEVELOPERS}")
# Debian's synopsis: a phrase that does not repeat the package's name.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "screen saver with a turning wire-frame dodecahedron")
set(CPACK_PACKAGE_DESCRIPTION
    "Covers the screen in black and animates a turning, gliding wire-frame\n\
dodecahedron whose edges cycle through five colours; a small dialog with\n\
Japanese labels edits its six settings. Run it as the X screen saver with\n\
xss-lock, or as one of the programs of XScreenSaver or mate-screensaver.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${VELTRA_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${VELTRA_HOME_PAGE}")
set(CPACK_DEBIAN_PACKAGE_SECTION x11)
# The shared libraries the program links (the Qt runtime among them) come
# from dpkg-shlibdeps; the dialog's Japanese face is found at run time.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's Wayland platform is the dialog's in a Wayland session.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic, qt6-wayland")
# Any one of them starts it when the screen is idle.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "xss-lock | xscreensaver | mate-screensaver")
include(CPack)
