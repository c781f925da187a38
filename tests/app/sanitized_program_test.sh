#!/usr/bin/env bash
# Starts the program built under AddressSanitizer and UndefinedBehaviorSanitizer on an X display of its own with a
# window manager, and closes its window as a desktop does: once untouched, once while the entry list's context menu
# is open. Each time the program must end with status 0 and the sanitizers must report nothing: no undefined
# behaviour, no fault of memory, no leak.
# Usage: sanitized_program_test.sh PROGRAM
set -euo pipefail
program="$1"
work=$(mktemp -d)
app_pid="" wm_pid="" xvfb_pid=""
trap 'for pid in $app_pid $wm_pid $xvfb_pid; do kill "$pid" 2>/dev/null || true; done; rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $*"
    [ -f "$work/program.log" ] && grep -v XDG_RUNTIME_DIR "$work/program.log" | head -60
    exit 1
}

. "$(dirname "$0")/own_display.sh"
start_own_display 191 240 "$work/xvfb.log"
export DISPLAY="$display"
openbox >"$work/openbox.log" 2>&1 &
wm_pid=$!
sleep 1

# Leaks count too, but for the one buffer the system's D-Bus library keeps to the end.
printf 'leak:libdbus-1.so\n' > "$work/leaks.supp"
export ASAN_OPTIONS=detect_leaks=1
export LSAN_OPTIONS=suppressions="$work/leaks.supp":print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# Starts the program, runs the given steps on its window, closes it through the window manager and checks the end.
run() {
    local what=$1 steps=$2
    env -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$program" >"$work/program.log" 2>&1 &
    app_pid=$!
    local window
    window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Trovella$' | head -1) ||
        fail "$what: the window never showed"
    sleep 0.5
    $steps "$window"
    wmctrl -i -c "$window"
    local status=0
    for _ in $(seq 1 300); do
        kill -0 "$app_pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$app_pid" 2>/dev/null && fail "$what: the program did not end after its window was closed"
    wait "$app_pid" || status=$?
    app_pid=""
    [ "$status" -eq 0 ] || fail "$what: the program ended with status $status"
    if grep -E -q 'runtime error|AddressSanitizer|LeakSanitizer|UndefinedBehaviorSanitizer' "$work/program.log"; then
        fail "$what: the sanitizers reported"
    fi
    echo "$what: ended cleanly"
}

untouched() { :; }
# A right click on the first entry opens the context menu; the close comes while it is open.
under_the_menu() {
    local X Y WIDTH HEIGHT SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "$1")"
    xdotool mousemove $((X + 336)) $((Y + 150)) click 3
    sleep 1
}

run "started and closed" untouched
run "closed under the entry list's menu" under_the_menu
