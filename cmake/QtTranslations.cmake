# SPDX-License-Identifier: GPL-3.0-or-later

# Qt's own texts (a number box's menu) in the window's five languages: Qt's
# translations of its base module, from Debian's qt6-translations-l10n (they
# are the same files on every system), which the Windows folder carries
# beside the program (cmake/windows/Deploy.cmake) and the browser's program
# in its resources (app/). The languages' codes are read from
# lang/languages.h; Portuguese is Brazil's, the one Qt translates. Sets
# ADDIZIONE_QT_TRANSLATIONS, the files.
set(qt_translations_dir /usr/share/qt6/translations)
file(STRINGS ${PROJECT_SOURCE_DIR}/lang/languages.h language_rows REGEX "^ *{QLocale::[A-Za-z]+, *\"[a-z]+\"")
set(ADDIZIONE_QT_TRANSLATIONS)
foreach(row IN LISTS language_rows)
  string(REGEX REPLACE ".*\"([a-z]+)\".*" "\\1" code "${row}")
  file(GLOB translation ${qt_translations_dir}/qtbase_${code}.qm ${qt_translations_dir}/qtbase_${code}_BR.qm)
  if(NOT translation)
    message(FATAL_ERROR "no qtbase_${code}.qm in ${qt_translations_dir}: Debian's qt6-translations-l10n is needed")
  endif()
  list(APPEND ADDIZIONE_QT_TRANSLATIONS ${translation})
endforeach()
