# SPDX-License-Identifier: GPL-3.0-or-later

# Puts the page together in PAGE, as the build's last step: the program
# (PROGRAM_DIR/addizione.js and .wasm), the files of SOURCE_DIR, the icons in
# ICON_DIR, and, named by all of these, the service worker's store of them.
#   cmake -DSOURCE_DIR=... -DPROGRAM_DIR=... -DICON_DIR=... -DPAGE=...
#         -DTITLE=... -DNAME=... -DDESCRIPTION=... -P page.cmake
file(REMOVE_RECURSE ${PAGE})
file(MAKE_DIRECTORY ${PAGE})
file(COPY ${PROGRAM_DIR}/addizione.js ${PROGRAM_DIR}/addizione.wasm ${SOURCE_DIR}/start.js DESTINATION ${PAGE})
file(COPY ${ICON_DIR}/icon.svg ${ICON_DIR}/icon-192.png ${ICON_DIR}/icon-512.png DESTINATION ${PAGE})
set(ADDIZIONE_WINDOW_TITLE "${TITLE}")
set(ADDIZIONE_NAME "${NAME}")
set(ADDIZIONE_DESCRIPTION "${DESCRIPTION}")
configure_file(${SOURCE_DIR}/index.html.in ${PAGE}/index.html @ONLY)
configure_file(${SOURCE_DIR}/manifest.webmanifest.in ${PAGE}/manifest.webmanifest @ONLY)

# The store is named by the files' contents: a new build, a new store.
file(GLOB files RELATIVE ${PAGE} ${PAGE}/*)
list(SORT files)
set(contents "")
set(ADDIZIONE_PAGE_FILES "\"./\"")
foreach(file IN LISTS files)
  file(SHA256 ${PAGE}/${file} sum)
  string(APPEND contents "${file} ${sum}\n")
  string(APPEND ADDIZIONE_PAGE_FILES ", \"${file}\"")
endforeach()
string(SHA256 version "${contents}")
string(SUBSTRING ${version} 0 12 ADDIZIONE_PAGE_VERSION)
configure_file(${SOURCE_DIR}/service-worker.js.in ${PAGE}/service-worker.js @ONLY)
