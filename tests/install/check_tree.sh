# Checks shared by the install test and the package test; sourced, not run.
# check_tree ROOT EXPECTED-LIST: the tree under ROOT holds exactly the expected files, the desktop entry names an
# installed program and an icon present in every theme size, and the AppStream checks of the tree pass.

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

check_tree() {
    local root=$1 expected=$2
    local actual
    actual=$(cd "$root" && find . \( -type f -o -type l \) | sed 's|^\./||' | LC_ALL=C sort)
    if [ "$actual" != "$(LC_ALL=C sort "$expected")" ]; then
        diff <(LC_ALL=C sort "$expected") <(echo "$actual") >&2 || true
        fail "the tree under $root differs from $expected (< expected, > found)"
    fi

    local desktop
    desktop=$(echo "$root"/usr/share/applications/*.desktop)
    desktop-file-validate "$desktop" || fail "desktop-file-validate rejects $desktop"

    # The entry's command and icon must be what was installed.
    local exec icon id
    exec=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
    [ -x "$root/usr/bin/$exec" ] || fail "Exec=$exec is not an installed program"
    icon=$(sed -n 's/^Icon=//p' "$desktop")
    id=$(basename "$desktop" .desktop)
    [ "$icon" = "$id" ] || fail "Icon=$icon differs from the desktop file's id $id"
    [ -f "$root/usr/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "no scalable icon $icon.svg"
    local size info
    for size in 16 22 24 32 48 64 128 256; do
        local png="$root/usr/share/icons/hicolor/${size}x${size}/apps/$icon.png"
        info=$(file -b "$png")
        case "$info" in
        "PNG image data, $size x $size, 8-bit/color RGBA"*) ;;
        *) fail "$png is not a $size x $size RGBA PNG: $info" ;;
        esac
    done
    grep -q "<id>$id</id>" "$root/usr/share/metainfo/$id.metainfo.xml" || fail "the metainfo's id is not $id"

    appstreamcli validate-tree --no-net --strict "$root" || fail "appstreamcli validate-tree rejects $root"
}
