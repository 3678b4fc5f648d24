# SPDX-License-Identifier: GPL-3.0-or-later

# CPack reads this once per generator: the installer's name says what it is.
if(CPACK_GENERATOR STREQUAL "NSIS")
  set(CPACK_PACKAGE_FILE_NAME ${CPACK_PACKAGE_FILE_NAME}-setup)
endif()

# The version as the installer's version information and the uninstall entry
# give it (cpack -D CPACK_PACKAGE_VERSION=... makes another).
string(REGEX MATCH "^([0-9]+)\\.([0-9]+)\\.([0-9]+)$" _ "${CPACK_PACKAGE_VERSION}")
if(NOT CMAKE_MATCH_0)
  message(FATAL_ERROR "the version ${CPACK_PACKAGE_VERSION} is not MAJOR.MINOR.PATCH")
endif()
set(CPACK_ADDIZIONE_VERSION_MAJOR ${CMAKE_MATCH_1})
set(CPACK_ADDIZIONE_VERSION_MINOR ${CMAKE_MATCH_2})
set(CPACK_ADDIZIONE_FILE_VERSION ${CPACK_PACKAGE_VERSION}.0)
