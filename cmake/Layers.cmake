# SPDX-License-Identifier: GPL-3.0-or-later

# The layers as the compiler sees them (tests/architecture/layers_test reads
# every include line for the same rules, and for those no compiler can see).

# A folder's library offers its own headers as "<folder>/<file>", and no other
# folder's: a source file finds the headers of its own folder and of the
# libraries its library links, and an include of any other folder fails to
# compile. The folder's include root holds only a link to the folder itself.
function(addizione_folder_headers target folder)
  set(root ${PROJECT_BINARY_DIR}/layers/${folder})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${root})
  else()
    target_include_directories(${target} PUBLIC ${root})
  endif()
endfunction()

# A library of Qt Core alone. Qt GUI and Qt Widgets are not on its include
# path, so <QWidget> or <QColor> is not found; Qt's include root is (Qt Core's
# own headers need it), so <QtWidgets/QWidget> would be, and
# cmake/qt_core_only/ stands in front of it with a header that every Qt GUI and
# Qt Widgets header includes first and that stops the compilation.
function(addizione_qt_core_only target)
  target_include_directories(${target} BEFORE PRIVATE ${PROJECT_SOURCE_DIR}/cmake/qt_core_only)
endfunction()
