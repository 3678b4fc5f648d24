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

# The Start-menu entries, named as the desktop file names the program and its
# actions (cmake/windows/StartMenu.cmake).
set(program_name ${ADDIZIONE_START_ENTRY})

set(CPACK_PACKAGE_INSTALL_DIRECTORY ${program_name})
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY ${program_name})
set(CPACK_NSIS_PACKAGE_NAME ${program_name})
set(CPACK_NSIS_DISPLAY_NAME ${program_name})
set(CPACK_NSIS_MUI_ICON ${ADDIZIONE_ICO})
set(CPACK_NSIS_COMPRESSOR "/SOLID lzma")
set(CPACK_ADDIZIONE_PROGRAM addizione.exe)
set(CPACK_ADDIZIONE_START_ENTRY ${program_name})
foreach(action DIGIT_PAD READ_ALOUD)
  set(CPACK_ADDIZIONE_${action}_ENTRY ${ADDIZIONE_${action}_ENTRY})
  set(CPACK_ADDIZIONE_${action}_STRING ${ADDIZIONE_${action}_STRING})
endforeach()
# NSIS reads the template in the system's code page: the sign as its escape
# (its dollar escaped for CPack's configuration file).
string(REPLACE "©" "\\\${U+00A9}" CPACK_ADDIZIONE_COPYRIGHT "${ADDIZIONE_COPYRIGHT}")
set(CPACK_ADDIZIONE_HOMEPAGE ${PROJECT_HOMEPAGE_URL})
set(CPACK_ADDIZIONE_SIGN_SCRIPT ${PROJECT_SOURCE_DIR}/scripts/packaging/sign.sh)

set(ADDIZIONE_MSI_NAME ${program_name})
configure_file(${CMAKE_CURRENT_LIST_DIR}/msi/addizione.wxs.in msi/addizione.wxs @ONLY)
# The package's maker: msi.sh with the WiX source, the icon, what to package and
# the version; the tests make older packages with it too.
# The Start-menu entries' names in desktop.ini, as rows of the package's
# IniFile table (wixl writes none).
set(ini_file "IniFile\tFileName\tDirProperty\tSection\tKey\tValue\tAction\tComponent_\n")
string(APPEND ini_file "s72\ts255\tS72\tl96\tl128\tl255\ti2\ts72\nIniFile\tIniFile\n")
foreach(action DIGIT_PAD READ_ALOUD)
  string(APPEND ini_file "${action}\tdesktop.ini\tProgramMenuFolder\tLocalizedFileNames\t${ADDIZIONE_${action}_ENTRY}.lnk\t"
                         "@[INSTALLDIR]${CPACK_ADDIZIONE_PROGRAM},-${ADDIZIONE_${action}_STRING}\t0\tStartMenuEntries\n")
endforeach()
file(WRITE ${CMAKE_BINARY_DIR}/msi/IniFile.idt ${ini_file})
set(ADDIZIONE_MSI_COMMAND bash ${PROJECT_SOURCE_DIR}/scripts/packaging/msi.sh ${CMAKE_BINARY_DIR}/msi/addizione.wxs
    ${ADDIZIONE_ICO} ${CMAKE_BINARY_DIR}/msi/IniFile.idt)
add_custom_target(msi
  COMMAND ${ADDIZIONE_MSI_COMMAND} ${CMAKE_BINARY_DIR} ${PROJECT_VERSION}
          ${CMAKE_BINARY_DIR}/${ADDIZIONE_WINDOWS_PACKAGE}.msi
  DEPENDS addizione VERBATIM)
