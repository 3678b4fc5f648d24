# SPDX-License-Identifier: GPL-3.0-or-later

# The Windows packages' Start-menu entries: the program's, and one for each
# action of the desktop file (reading aloud, the digit pad), named as the
# desktop file names them. An entry's file bears the English name
# ("Addizione (Read aloud)"); Windows shows it in the user's language, where
# the desktop file has that language, through the Start-menu folder's
# desktop.ini, whose LocalizedFileNames point at a string of the program's
# own: addizione.exe carries the names in a string table for each language,
# English for any other (app/, data/windows/addizione.rc.in).
#
# Sets ADDIZIONE_START_ENTRY (the program's entry), and for each action
# ADDIZIONE_<ACTION>_ENTRY and ADDIZIONE_<ACTION>_STRING (its string's id):
# READ_ALOUD, DIGIT_PAD; and ADDIZIONE_ENTRY_STRINGS, the string tables in the
# resource compiler's words.
file(READ ${PROJECT_SOURCE_DIR}/data/${ADDIZIONE_APP_ID}.desktop desktop_entry)
string(REGEX MATCH "\nName=([^\n]*)" _ "${desktop_entry}")
set(ADDIZIONE_START_ENTRY ${CMAKE_MATCH_1})

# Each language's primary language identifier; English's tables are the
# neutral ones, which Windows falls back to.
set(language_ids en 0x00 it 0x10 fr 0x0C es 0x0A pt 0x16)
set(languages en it fr es pt)
foreach(language IN LISTS languages)
  set(strings_${language} "")
endforeach()

set(string_id 101)
foreach(action read-aloud digit-pad)
  string(TOUPPER ${action} name)
  string(REPLACE - _ name ${name})
  # The action's group, up to the next group's header.
  string(FIND "${desktop_entry}" "[Desktop Action ${action}]" start)
  string(SUBSTRING "${desktop_entry}" ${start} -1 section)
  string(FIND "${section}" "\n[" end)
  string(SUBSTRING "${section}" 0 ${end} section)
  foreach(language IN LISTS languages)
    if(language STREQUAL en)
      string(REGEX MATCH "\nName=([^\n]*)" _ "${section}")
    else()
      string(REGEX MATCH "\nName\\[${language}\\]=([^\n]*)" _ "${section}")
    endif()
    if(NOT CMAKE_MATCH_1)
      message(FATAL_ERROR "data/${ADDIZIONE_APP_ID}.desktop: the action ${action} has no Name for ${language}")
    endif()
    string(APPEND strings_${language} "  ${string_id}, \"${ADDIZIONE_START_ENTRY} (${CMAKE_MATCH_1})\"\n")
    if(language STREQUAL en)
      set(ADDIZIONE_${name}_ENTRY "${ADDIZIONE_START_ENTRY} (${CMAKE_MATCH_1})")
    endif()
  endforeach()
  set(ADDIZIONE_${name}_STRING ${string_id})
  math(EXPR string_id "${string_id} + 1")
endforeach()

set(ADDIZIONE_ENTRY_STRINGS "")
foreach(language IN LISTS languages)
  list(FIND language_ids ${language} at)
  math(EXPR at "${at} + 1")
  list(GET language_ids ${at} id)
  string(APPEND ADDIZIONE_ENTRY_STRINGS
         "STRINGTABLE\nLANGUAGE ${id}, 0x00\nBEGIN\n${strings_${language}}END\n\n")
endforeach()
