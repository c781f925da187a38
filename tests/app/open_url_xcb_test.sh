#!/usr/bin/env bash
# Runs the real way out (the desktop's xdg-open) on a real X display and compares the bytes xdg-open receives.
set -euo pipefail
probe="$1"
work=$(mktemp -d)
trap 'kill "${xvfb_pid:-0}" 2>/dev/null || true; rm -rf "$work"' EXIT

mkdir "$work/bin"
cat > "$work/bin/xdg-open" <<STUB
#!/bin/sh
printf '%s\n' "\$#" "\$@" >> "$work/received"
STUB
chmod +x "$work/bin/xdg-open"

display=""
for n in $(seq 91 140); do
    if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then display=":$n"; break; fi
done
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 1 100); do
    [ -e "/tmp/.X11-unix/X${display#:}" ] && break
    sleep 0.1
done

addresses=(
    "https://graphicriver.net/category/graphics/backgrounds?ref=marlowdene"
    "https://codecanyon.net/searches?term=R%26D%20caf%C3%A9%20c%23&type=files&ref=marlowdene"
    "https://www.blogger.com/share-post.g?blogID=5274319648205170133&postID=8816204733951046127&target=email"
)
expected="$work/expected"
: > "$expected"
for a in "${addresses[@]}"; do printf '%s\n' 1 "$a" >> "$expected"; done

env -u WAYLAND_DISPLAY -u XDG_CURRENT_DESKTOP -u DESKTOP_SESSION -u BROWSER -u DEFAULT_BROWSER \
    PATH="$work/bin:$PATH" DISPLAY="$display" QT_QPA_PLATFORM=xcb "$probe" "${addresses[@]}"

# xdg-open runs detached: give it a moment to write.
for _ in $(seq 1 50); do
    [ -f "$work/received" ] && [ "$(wc -l < "$work/received")" -ge "$(wc -l < "$expected")" ] && break
    sleep 0.1
done
if ! cmp -s "$expected" "$work/received"; then
    echo "xdg-open received other bytes than were sent:"
    diff "$expected" "$work/received" || true
    exit 1
fi
echo "xdg-open received ${#addresses[@]} addresses byte for byte"
