# SPDX-License-Identifier: GPL-3.0-or-later
# Orca's customizations for the test (with_orca.sh copies them into Orca's
# own folder of the session): what Orca would say is logged at the info level,
# and each line reaches the file as Orca writes it, not when Python's buffer
# fills, so that the test hears Orca at once, not seconds later.
import orca.debug

orca.debug.debugLevel = orca.debug.LEVEL_INFO
if orca.debug.debugFile:
    orca.debug.debugFile.reconfigure(line_buffering=True)
