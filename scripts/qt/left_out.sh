# SPDX-License-Identifier: GPL-3.0-or-later
# What every Qt built from source here leaves out of Qt Widgets and of its
# text and images, sourced by the recipes (windows.sh, wasm.sh), which put
# these switches among their own.
# The window uses a menu bar, labels, number boxes, option buttons, push
# buttons and group boxes: the other widgets are left out. Text and images:
# no PDF, ODF or Markdown, no movies, and no image format but PNG (the tests
# save their pictures as PNG) and XPM, which drag and drop needs for its
# cursors (a dropped text goes into a box).
qt_left_out=(
  -DFEATURE_graphicsview=OFF -DFEATURE_mdiarea=OFF -DFEATURE_textbrowser=OFF
  -DFEATURE_calendarwidget=OFF -DFEATURE_datetimeedit=OFF -DFEATURE_dial=OFF -DFEATURE_lcdnumber=OFF
  -DFEATURE_splashscreen=OFF -DFEATURE_wizard=OFF -DFEATURE_commandlinkbutton=OFF
  -DFEATURE_colordialog=OFF -DFEATURE_fontdialog=OFF -DFEATURE_filedialog=OFF
  -DFEATURE_inputdialog=OFF -DFEATURE_progressdialog=OFF -DFEATURE_errormessage=OFF
  -DFEATURE_fontcombobox=OFF -DFEATURE_keysequenceedit=OFF -DFEATURE_toolbox=OFF -DFEATURE_dockwidget=OFF
  -DFEATURE_columnview=OFF -DFEATURE_datawidgetmapper=OFF
  -DFEATURE_undocommand=OFF -DFEATURE_undostack=OFF -DFEATURE_undogroup=OFF -DFEATURE_undoview=OFF
  -DFEATURE_pdf=OFF -DFEATURE_textodfwriter=OFF -DFEATURE_textmarkdownreader=OFF
  -DFEATURE_textmarkdownwriter=OFF -DFEATURE_movie=OFF
  -DFEATURE_imageformat_bmp=OFF -DFEATURE_imageformat_ppm=OFF -DFEATURE_imageformat_xbm=OFF
)
