# SPDX-License-Identifier: GPL-3.0-or-later

# The program on Windows is one folder: the executable, beside it every DLL it
# loads that Windows does not have (Qt's, MinGW's C++ runtime), Qt's platform
# plugin where Qt looks for it (platforms/), and the licences. The window draws
# in the Fusion style, which is part of Qt Widgets: no style plugin is needed.
# Nothing is installed that the program does not load.
#
# Every file of the folder but the program itself (app/) is installed through
# addizione_deploy, which lists it too: the list of the folder's files is
# written into the tests' facts (package_files.txt), for the package tests.
set(ADDIZIONE_PACKAGE_FILES $<TARGET_FILE_NAME:addizione>)
function(addizione_deploy destination)
  install(FILES ${ARGN} DESTINATION ${destination})
  foreach(file IN LISTS ARGN)
    if(file MATCHES "^\\$<TARGET_FILE:(.+)>$")
      set(name $<TARGET_FILE_NAME:${CMAKE_MATCH_1}>)
    else()
      get_filename_component(name ${file} NAME)
    endif()
    if(NOT destination STREQUAL ".")
      set(name ${destination}/${name})
    endif()
    list(APPEND ADDIZIONE_PACKAGE_FILES ${name})
  endforeach()
  set(ADDIZIONE_PACKAGE_FILES ${ADDIZIONE_PACKAGE_FILES} PARENT_SCOPE)
endfunction()

addizione_deploy(. $<TARGET_FILE:Qt6::Core> $<TARGET_FILE:Qt6::Gui> $<TARGET_FILE:Qt6::Widgets>)
addizione_deploy(platforms $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin>)

# Qt's own texts in the window's five languages (cmake/QtTranslations.cmake),
# in translations/ beside the program, where it looks for them.
include(cmake/QtTranslations.cmake)
addizione_deploy(translations ${ADDIZIONE_QT_TRANSLATIONS})
# The same beside the tests' programs and the program in the build folder.
function(addizione_copy_qt_translations folder)
  file(COPY ${ADDIZIONE_QT_TRANSLATIONS} DESTINATION ${folder}/translations)
endfunction()
get_target_property(program_folder addizione BINARY_DIR)
addizione_copy_qt_translations(${program_folder})

# The compiler's own runtime, where the compiler finds it, and in the packages
# stripped of its debugging symbols, as Qt's DLLs and the program are (Debian
# ships libstdc++'s with them). The folders of all these DLLs are where the
# tests find them too (tests/windows/run_in_wine.sh).
find_program(ADDIZIONE_MINGW_STRIP x86_64-w64-mingw32-strip REQUIRED)
set(ADDIZIONE_WINDOWS_DLL_DIRS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS})
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                  OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
    message(FATAL_ERROR "${CMAKE_CXX_COMPILER} does not find ${dll}")
  endif()
  file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/runtime)
  execute_process(COMMAND ${ADDIZIONE_MINGW_STRIP} --strip-debug -o ${CMAKE_CURRENT_BINARY_DIR}/runtime/${dll} ${path}
                  COMMAND_ERROR_IS_FATAL ANY)
  addizione_deploy(. ${CMAKE_CURRENT_BINARY_DIR}/runtime/${dll})
  get_filename_component(dir ${path} DIRECTORY)
  list(APPEND ADDIZIONE_WINDOWS_DLL_DIRS ${dir})
endforeach()
list(REMOVE_DUPLICATES ADDIZIONE_WINDOWS_DLL_DIRS)

# The program's licence, GPL-3.0-or-later; Qt's, the LGPL version 3, which
# builds on the GPL's text; and what the folder holds, under which licence,
# and where the sources are (data/windows/NOTICE.txt.in).
set(lgpl /usr/share/common-licenses/LGPL-3)
if(NOT EXISTS ${lgpl})
  message(FATAL_ERROR "${lgpl} (Debian's base-files) is missing: Qt's licence goes with the package")
endif()
# The Debian source package Qt was built from, as scripts/windows records it
# beside Qt.
set(ADDIZIONE_QT_SOURCE "Qt's qtbase ${Qt6_VERSION} source")
if(EXISTS ${QT6_INSTALL_PREFIX}/source-package.txt)
  file(STRINGS ${QT6_INSTALL_PREFIX}/source-package.txt ADDIZIONE_QT_SOURCE LIMIT_COUNT 1)
endif()
configure_file(${PROJECT_SOURCE_DIR}/data/windows/NOTICE.txt.in NOTICE.txt @ONLY NEWLINE_STYLE CRLF)
configure_file(${PROJECT_SOURCE_DIR}/LICENSE COPYING.txt COPYONLY)
configure_file(${lgpl} COPYING.LESSER.txt COPYONLY)
addizione_deploy(. ${CMAKE_CURRENT_BINARY_DIR}/NOTICE.txt ${CMAKE_CURRENT_BINARY_DIR}/COPYING.txt
                 ${CMAKE_CURRENT_BINARY_DIR}/COPYING.LESSER.txt)

# The program signed where a certificate is given (scripts/packaging/sign.sh), once stripped: the
# packages carry it signed.
install(CODE "execute_process(COMMAND bash [[${PROJECT_SOURCE_DIR}/scripts/packaging/sign.sh]]
                \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/$<TARGET_FILE_NAME:addizione>\" COMMAND_ERROR_IS_FATAL ANY)")

# The folder's files, a line each, for the package tests.
list(SORT ADDIZIONE_PACKAGE_FILES)
file(GENERATE OUTPUT ${ADDIZIONE_TEST_FACTS}/package_files.txt
     CONTENT "$<JOIN:${ADDIZIONE_PACKAGE_FILES},\n>\n")
