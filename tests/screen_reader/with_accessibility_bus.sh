#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a program as under a screen reader: on an X server of its own (Xvfb),
# with a session bus of its own on which at-spi2-core's accessibility bus is
# switched on, as a screen reader switches it on. Qt's bridge to assistive
# technology then becomes active and the program's announcements go out.
# Usage: with_accessibility_bus.sh PROGRAM [ARGUMENTS...]
set -euo pipefail

if [ -z "${ADDIZIONE_SESSION_READY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" \
    dbus-run-session -- env ADDIZIONE_SESSION_READY=1 bash "$0" "$@"
fi

/usr/libexec/at-spi-bus-launcher &
launcher=$!
trap 'kill "$launcher" 2>/dev/null || true' EXIT

has_accessibility_bus() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q "boolean true"
}
for _ in $(seq 100); do
  has_accessibility_bus && break
  sleep 0.1
done
has_accessibility_bus || { echo "at-spi-bus-launcher did not come up" >&2; exit 1; }

dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
  org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled variant:boolean:true >/dev/null

QT_QPA_PLATFORM=xcb "$@"
