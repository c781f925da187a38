#!/usr/bin/env bash
# Starts the program as a Wayland session starts it, on a headless weston of its own, and asks the compositor what
# it mapped: on a 1024-pixel-wide output the main window's client area is 800 x 480 (the opaque part of the window
# Qt decorates itself); on an 800-pixel-wide output the window is maximised, spanning the output's width down to
# its bottom edge.
# Usage: wayland_smoke_test.sh PROGRAM
set -euo pipefail
program="$1"
runtime=$(mktemp -d)
chmod 700 "$runtime"
pids=()
stop() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
    pids=()
}
trap 'stop; rm -rf "$runtime"' EXIT

# The main window's line in weston's scene graph, followed by its position and opaque region.
window_lines() {
    XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$1" timeout 5 weston-debug scene-graph 2>/dev/null |
        grep -A2 "top-level window 'Trovella'" || true
}

# Output width and height: one wider than 800 pixels, one exactly 800.
cases=("1024 768" "800 600")
failed=0
for row in "${cases[@]}"; do
    read -r width height <<<"$row"
    socket="trovella-smoke-$width"
    XDG_RUNTIME_DIR="$runtime" weston --backend=headless-backend.so --socket="$socket" --width="$width" --height="$height" --debug \
        --idle-time=0 >"$runtime/weston-$width.log" 2>&1 &
    pids+=($!)
    for _ in $(seq 1 100); do
        [ -S "$runtime/$socket" ] && break
        sleep 0.1
    done
    env -u DISPLAY -u QT_QPA_PLATFORM -u QT_QPA_PLATFORMTHEME XDG_SESSION_TYPE=wayland XDG_RUNTIME_DIR="$runtime" \
        WAYLAND_DISPLAY="$socket" "$program" >"$runtime/program-$width.log" 2>&1 &
    pids+=($!)

    seen=""
    ok=0
    for _ in $(seq 1 100); do
        seen=$(window_lines "$socket")
        if [ "$width" = 1024 ]; then
            # The client area: the opaque region of the decorated window, 800 x 480.
            if [[ "$seen" =~ opaque:\ \(([0-9]+),\ ([0-9]+)\)\ -\>\ \(([0-9]+),\ ([0-9]+)\) ]] &&
                [ $((BASH_REMATCH[3] - BASH_REMATCH[1])) = 800 ] && [ $((BASH_REMATCH[4] - BASH_REMATCH[2])) = 480 ]; then
                ok=1
            fi
        elif [[ "$seen" =~ position:\ \(0,\ [0-9]+\)\ -\>\ \(800,\ 600\) ]]; then
            ok=1
        fi
        [ "$ok" = 1 ] && break
        sleep 0.2
    done
    if [ "$ok" = 1 ]; then
        echo "output ${width}x${height}: mapped as expected"
    else
        echo "output ${width}x${height}: the compositor did not show the expected window; it showed:"
        echo "${seen:-no window of Trovella}"
        echo "--- program output"
        cat "$runtime/program-$width.log"
        failed=1
    fi
    stop
done
exit "$failed"
