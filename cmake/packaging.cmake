# `cpack -G DEB` in a Release build makes pelvar_<version>_<arch>.deb: everything the install rules
# put under the prefix, placed under /usr, with the dependencies dpkg-shlibdeps finds for the
# programs.
set(CPACK_PACKAGE_NAME pelvar)
set(CPACK_PACKAGE_VENDOR "Pelvar maintainers")
set(CPACK_PACKAGE_CONTACT "${PELVAR_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "editor of the style files of the NN car navigator")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# Drawing needs a font; Qt's own dialogs speak Russian with its translations.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-core, qt6-translations-l10n")
# The long description after the summary line; CPack indents it, "." stands for an empty line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Pelvar edits the style files (.skin, versions 1.1 to 1.4) of the NN car
navigator: every parameter in a tree with a panel fitted to its kind, a
preview of the map, route and satellite pages at every map scale, and
conversion between versions 1.1, 1.2 and 1.3.
.
pelvar-cli runs the same model without windows, for scripts: check, diff,
info, save, convert and render.")
include(CPack)
