# SPDX-License-Identifier: GPL-3.0-or-later

# The packages: on Linux the Debian package, on Windows an installer and a zip
# (cmake/windows/Packaging.cmake).
set(CPACK_PACKAGE_NAME addizione)
set(CPACK_PACKAGE_VENDOR "${ADDIZIONE_VENDOR}")
set(CPACK_PACKAGE_CONTACT "Addizione developers <maintainers@addizione.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION
  "A practice window where young pupils learn written addition in one of five
languages: they type two addends or let the computer draw them, then type the
sum from the units column leftwards, as on paper.")
set(CPACK_STRIP_FILES ON)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
if(WIN32)
  include(cmake/windows/Packaging.cmake)
  include(CPack)
  return()
endif()

# The Debian package: `cpack --config build/CPackConfig.cmake` writes
# addizione_<version>_<arch>.deb, installed under /usr. GPL-3.0-or-later:
# data/copyright goes to /usr/share/doc/addizione/copyright.
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
# The Qt libraries come from dpkg-shlibdeps; the platform plugins that open a
# window, Qt's translations of its own texts (a number box's menu in the
# pupil's language) and the faces the layout was sized for are not linked, so
# are named.
# The faces are required, not recommended: with others the captions take other
# widths than their boxes were drawn for (the window still works without them).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-translations-l10n, fonts-liberation, fonts-dejavu-core")
# Reading aloud (--read-aloud) speaks through Qt's speech-dispatcher engine, the
# speech-dispatcher service and its espeak-ng module, which gives the five
# languages' voices. On a Wayland desktop Qt runs natively with its Wayland
# platform plugin; without it, through the desktop's X server where one runs
# (XWayland). Recommended, not required: without them the window works as ever
# (silent, and saying why). Qt's speech library itself comes from
# dpkg-shlibdeps, for the speech plugin that links it.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
  "qt6-speech-speechd-plugin, speech-dispatcher, speech-dispatcher-espeak-ng, espeak-ng, qt6-wayland")

include(CPack)
