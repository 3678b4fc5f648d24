# SPDX-License-Identifier: GPL-3.0-or-later

# The Windows packages, each of the folder cmake/windows/Deploy.cmake installs:
# addizione-VERSION-win64-setup.exe, an installer (NSIS, from the template in
# nsis/); addizione-VERSION-win64.zip, whose one folder runs wherever it is
# unpacked, with nothing installed; and addizione-VERSION-win64.msi, for a
# school's deployment tools (msi/, made by the target msi, not by cpack).
set(CPACK_GENERATOR NSIS ZIP)
set(ADDIZIONE_WINDOWS_PACKAGE ${CPACK_PACKAGE_NAME}-${PROJECT_VERSION}-win64)
set(CPACK_PACKAGE_FILE_NAME ${ADDIZIONE_WINDOWS_PACKAGE})
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/package_file_name.cmake)
set(CPACK_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR}/nsis)

# The Start-menu entries are named as the desktop file names the program and
# its actions: reading aloud and the digit pad.
file(READ ${PROJECT_SOURCE_DIR}/data/${ADDIZIONE_APP_ID}.desktop desktop_entry)
string(REGEX MATCH "\nName=([^\n]*)" _ "${desktop_entry}")
set(program_name ${CMAKE_MATCH_1})
string(REGEX MATCH "\\[Desktop Action digit-pad\\][^[]*\nName=([^\n]*)" _ "${desktop_entry}")
set(digit_pad_name ${CMAKE_MATCH_1})
string(REGEX MATCH "\\[Desktop Action read-aloud\\][^[]*\nName=([^\n]*)" _ "${desktop_entry}")
set(read_aloud_name ${CMAKE_MATCH_1})
if(NOT program_name OR NOT digit_pad_name OR NOT read_aloud_name)
  message(FATAL_ERROR "data/${ADDIZIONE_APP_ID}.desktop: no Name for the program or one of its actions")
endif()

set(CPACK_PACKAGE_INSTALL_DIRECTORY ${program_name})
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY ${program_name})
set(CPACK_NSIS_PACKAGE_NAME ${program_name})
set(CPACK_NSIS_DISPLAY_NAME ${program_name})
set(CPACK_NSIS_MUI_ICON ${ADDIZIONE_ICO})
set(CPACK_NSIS_COMPRESSOR "/SOLID lzma")
set(CPACK_ADDIZIONE_PROGRAM addizione.exe)
set(CPACK_ADDIZIONE_START_ENTRY ${program_name})
set(CPACK_ADDIZIONE_DIGIT_PAD_ENTRY "${program_name} (${digit_pad_name})")
set(CPACK_ADDIZIONE_READ_ALOUD_ENTRY "${program_name} (${read_aloud_name})")
# NSIS reads the template in the system's code page: the sign as its escape
# (its dollar escaped for CPack's configuration file).
string(REPLACE "©" "\\\${U+00A9}" CPACK_ADDIZIONE_COPYRIGHT "${ADDIZIONE_COPYRIGHT}")
set(CPACK_ADDIZIONE_HOMEPAGE ${PROJECT_HOMEPAGE_URL})
set(CPACK_ADDIZIONE_SIGN_SCRIPT ${PROJECT_SOURCE_DIR}/scripts/packaging/sign.sh)

set(ADDIZIONE_MSI_NAME ${program_name})
configure_file(${CMAKE_CURRENT_LIST_DIR}/msi/addizione.wxs.in msi/addizione.wxs @ONLY)
# The package's maker: msi.sh with the WiX source, the icon, what to package and
# the version; the tests make older packages with it too.
set(ADDIZIONE_MSI_COMMAND bash ${PROJECT_SOURCE_DIR}/scripts/packaging/msi.sh ${CMAKE_BINARY_DIR}/msi/addizione.wxs
    ${ADDIZIONE_ICO})
add_custom_target(msi
  COMMAND ${ADDIZIONE_MSI_COMMAND} ${CMAKE_BINARY_DIR} ${PROJECT_VERSION}
          ${CMAKE_BINARY_DIR}/${ADDIZIONE_WINDOWS_PACKAGE}.msi
  DEPENDS addizione VERBATIM)
