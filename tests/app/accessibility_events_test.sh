#!/usr/bin/env bash
# Runs the accessibility events test as a screen reader's desktop runs the program: on an X display of its own, in a
# D-Bus session with the accessibility bus, where the toolkit reports events at all.
set -euo pipefail
test_binary="$1"
work=$(mktemp -d)
trap 'kill "${xvfb_pid:-0}" 2>/dev/null || true; rm -rf "$work"' EXIT

. "$(dirname "$0")/own_display.sh"
start_own_display 141 190 "$work/xvfb.log"

# The bus launcher ends with the session; the toolkit reports to it as if a screen reader were listening.
env -u WAYLAND_DISPLAY DISPLAY="$display" QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
    dbus-run-session -- bash -c '/usr/libexec/at-spi-bus-launcher --launch-immediately & sleep 1; "$0"' "$test_binary"
