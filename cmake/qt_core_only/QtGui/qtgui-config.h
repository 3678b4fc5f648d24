// SPDX-License-Identifier: GPL-3.0-or-later
// Stands in front of Qt's own qtgui-config.h, which every Qt GUI and Qt Widgets
// header includes first, for the libraries of Qt Core alone
// (addizione_qt_core_only in cmake/Layers.cmake).
#error "Qt GUI and Qt Widgets belong to ui/: this folder's code uses Qt Core alone"
