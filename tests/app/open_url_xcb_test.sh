#!/usr/bin/env bash
# Runs the real way out (the desktop's xdg-open) on a real X display: the bytes xdg-open receives, and what the
# program is told when the desktop has no opener, one it cannot start, or an address too long to hand over.
set -euo pipefail
probe="$1"
work=$(mktemp -d)
trap 'kill "${xvfb_pid:-0}" 2>/dev/null || true; rm -rf "$work"' EXIT

# An opener that records what it receives, and one whose interpreter does not exist.
mkdir "$work/bin" "$work/broken" "$work/none"
cat > "$work/bin/xdg-open" <<STUB
#!/bin/sh
printf '%s\n' "\$#" "\$@" >> "$work/received"
STUB
printf '#!/nonexistent/sh\n' > "$work/broken/xdg-open"
chmod +x "$work/bin/xdg-open" "$work/broken/xdg-open"

. "$(dirname "$0")/own_display.sh"
start_own_display 91 140 "$work/xvfb.log"

# Runs the probe with the given PATH on the addresses given; prints what the probe was told for each of them.
probe_with() {
    local path=$1
    shift
    printf '%s\n' "$@" | env -u WAYLAND_DISPLAY -u XDG_CURRENT_DESKTOP -u DESKTOP_SESSION -u BROWSER \
        -u DEFAULT_BROWSER PATH="$path" DISPLAY="$display" QT_QPA_PLATFORM=xcb "$probe" 2>>"$work/probe.log"
}
fail() {
    echo "FAIL: $*"
    exit 1
}

longest=$("$probe" --longest)
prefix="https://graphicriver.net/searches?term="
longest_address="$prefix$(head -c $((longest - ${#prefix})) /dev/zero | tr '\0' a)"
addresses=(
    "https://graphicriver.net/category/graphics/backgrounds?ref=marlowdene"
    "https://codecanyon.net/searches?term=R%26D%20caf%C3%A9%20c%23&type=files&ref=marlowdene"
    "https://www.blogger.com/share-post.g?blogID=5274319648205170133&postID=8816204733951046127&target=email"
    "$longest_address"
)
expected="$work/expected"
: > "$expected"
for a in "${addresses[@]}"; do printf '%s\n' 1 "$a" >> "$expected"; done

told=$(probe_with "$work/bin:$PATH" "${addresses[@]}")
[ "$told" = "$(printf 'opened\n%.0s' "${addresses[@]}" | head -c -1)" ] ||
    fail "the stub opener was not reported as taking every address: $told"
# xdg-open runs detached: give it a moment to write.
for _ in $(seq 1 50); do
    [ -f "$work/received" ] && [ "$(wc -c < "$work/received")" -ge "$(wc -c < "$expected")" ] && break
    sleep 0.1
done
if ! cmp -s "$expected" "$work/received"; then
    echo "xdg-open received other bytes than were sent:"
    diff "$expected" "$work/received" | cut -c 1-200 || true
    exit 1
fi

rm -f "$work/received"
[ "$(probe_with "$work/bin:$PATH" "${longest_address}a")" = failed ] ||
    fail "an address one byte longer than $longest was reported as opened"
[ "$(probe_with "$work/none" "${addresses[0]}")" = failed ] || fail "with no opener on PATH the address was reported as opened"
[ "$(probe_with "$work/broken:$PATH" "${addresses[0]}")" = failed ] ||
    fail "an opener that cannot be started was reported as taking the address"
sleep 0.5
[ ! -e "$work/received" ] || fail "an address reached xdg-open where none should have"
echo "xdg-open received ${#addresses[@]} addresses byte for byte, the longest $longest bytes; no opener, a broken one and a longer address are reported as failures"
