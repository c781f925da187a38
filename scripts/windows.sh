#!/usr/bin/env bash
# Builds Trovella for 64-bit Windows on Debian 12 and tries it under Wine: installs what is missing, builds a static
# Windows Qt once from Debian's own qt6-base source, cross-builds the program and its tests, runs every test that
# applies to Windows under Wine, makes the installer and a portable zip in build/windows/, and tries the installer
# as a user would.
#
# Environment: TROVELLA_WINDOWS_CACHE, the folder outside the repository that keeps the Windows Qt, googletest and
# the tests' Wine prefix (default ~/.cache/trovella-windows); JOBS, parallel jobs (default: every core);
# TROVELLA_FIRST_DISPLAY, the first X display number the script may take (default 150).
set -euo pipefail
shopt -s inherit_errexit
cd "$(dirname "$0")/.."
source_dir=$PWD
build_dir=$source_dir/build/windows
cache=${TROVELLA_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/trovella-windows}
jobs=${JOBS:-$(nproc)}
first_display=${TROVELLA_FIRST_DISPLAY:-150}
toolchain=$source_dir/cmake/MinGW-w64.cmake
triple=x86_64-w64-mingw32

scripts/deps.sh windows
mkdir -p "$cache"

step() { printf '\n== %s\n' "$*"; }

# ---------------------------------------------------------------------------------------------------------------
# Wine: no debugging chatter, no Mono or Gecko to offer, and no menu entries or file types of the Linux desktop
# made from what the installer creates. The 64-bit loader itself: Debian's "wine" wrapper looks for the 32-bit one.
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
export WINEARCH=win64
wine=/usr/lib/wine/wine64
[ -x "$wine" ] || wine=$(command -v wine64 || command -v wine)

# At the end the Wine server of the prefix in use stops with its programs, and so do the X servers started here.
pids=()
cleanup() {
    [ -z "${WINEPREFIX:-}" ] || wineserver -k 2>/dev/null || true
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
}
trap cleanup EXIT

# Starts an X server of the given size on the first free display from $first_display on; sets $display.
start_x() {
    local n
    display=""
    for n in $(seq "$first_display" $((first_display + 49))); do
        if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then display=":$n"; break; fi
    done
    [ -n "$display" ] || { echo "no free X display from :$first_display on" >&2; exit 1; }
    Xvfb "$display" -screen 0 "$1" -nolisten tcp >"$cache/xvfb${display#:}.log" 2>&1 &
    pids+=($!)
    for _ in $(seq 1 100); do
        [ -e "/tmp/.X11-unix/X${display#:}" ] && return 0
        sleep 0.1
    done
    echo "Xvfb $display did not start" >&2
    exit 1
}

# The X window of the given title once it shows, waiting up to 20 s.
shown_window() {
    local id
    for _ in $(seq 1 100); do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1 || true)
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.2
    done
    echo "no window \"$1\" showed" >&2
    exit 1
}

# A Wine prefix made anew in the given folder, its server stopped again once it is ready.
new_prefix() {
    rm -rf "$1"
    WINEPREFIX="$1" "$wine" wineboot --init >/dev/null 2>&1
    WINEPREFIX="$1" wineserver -w
}

# ---------------------------------------------------------------------------------------------------------------
# The static Windows Qt: Debian's qt6-base source of the host's own version, so that the host's moc, uic and rcc
# fit it. Options only, no patch to Qt. Debian's source drops the tablet library (wintab), so tablet events are off;
# with Direct2D off, DirectWrite 3 must be off too, or the windows plugin fails to link. Everything Trovella does
# not use is left out, and the third-party libraries are Qt's own, linked in statically.
qt_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
qt_options=(
    -DBUILD_SHARED_LIBS=OFF -DFEATURE_static_runtime=ON -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF -DFEATURE_vulkan=OFF
    -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_ico=OFF
    -DFEATURE_zstd=OFF -DFEATURE_tabletevent=OFF -DFEATURE_direct2d=OFF -DFEATURE_directwrite3=OFF
    -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_harfbuzz=OFF
    -DFEATURE_system_freetype=OFF -DFEATURE_system_pcre2=OFF
)
compiler_version=$($triple-g++-posix -dumpfullversion)
qt_key=$(printf '%s\n' "$qt_version" "$compiler_version" "${qt_options[@]}" | cat - "$toolchain" | sha256sum | cut -c1-12)
qt_prefix=$cache/qt-${qt_version%%+*}-$qt_key

if [ ! -e "$qt_prefix/.complete" ]; then
    step "Building the Windows Qt $qt_version once, into $qt_prefix"
    work=$cache/qt-work
    rm -rf "$work" "$qt_prefix"
    mkdir -p "$work/apt/lists/partial" "$work/apt/cache/archives/partial" "$work/apt/sources.list.d" "$work/src"
    # The source entry is made from the mirror this machine already takes its binary packages from, in a list and
    # a state folder of our own: the machine's apt sources stay as they are.
    . /etc/os-release
    mirror=$(apt-cache policy | awk -v suite="$VERSION_CODENAME/main" '$3 == suite && $1 ~ /^[0-9]+$/ { print $2; exit }')
    [ -n "$mirror" ] || { echo "no apt source for $VERSION_CODENAME main" >&2; exit 1; }
    echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $mirror $VERSION_CODENAME main" \
        > "$work/apt/sources.list.d/qt-source.list"
    apt_own=(-o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$work/apt/sources.list.d"
             -o "Dir::State::Lists=$work/apt/lists" -o "Dir::Cache=$work/apt/cache")
    apt-get "${apt_own[@]}" -qq update
    (cd "$work/src" && apt-get "${apt_own[@]}" -qq source "qt6-base=$qt_version" >/dev/null)
    qt_source=$(find "$work/src" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*')
    cmake -G Ninja -S "$qt_source" -B "$work/build" -Wno-dev \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$qt_prefix" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        "${qt_options[@]}" > "$work/configure.log"
    cmake --build "$work/build" --parallel "$jobs" > "$work/build.log" || { tail -40 "$work/build.log"; exit 1; }
    cmake --install "$work/build" > /dev/null
    touch "$qt_prefix/.complete"
    rm -rf "$work"
fi

# googletest from Debian's source package of it, built with the same compiler.
gtest_version=$(dpkg-query -W -f='${Version}' libgtest-dev)
gtest_key=$(printf '%s\n' "$gtest_version" "$compiler_version" | cat - "$toolchain" | sha256sum | cut -c1-12)
gtest_prefix=$cache/googletest-$gtest_key
if [ ! -e "$gtest_prefix/.complete" ]; then
    step "Building googletest $gtest_version for Windows"
    rm -rf "$cache/googletest-build" "$gtest_prefix"
    cmake -G Ninja -S /usr/src/googletest -B "$cache/googletest-build" -Wno-dev \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$gtest_prefix" \
        > /dev/null
    cmake --build "$cache/googletest-build" --parallel "$jobs" > /dev/null
    cmake --install "$cache/googletest-build" > /dev/null
    touch "$gtest_prefix/.complete"
    rm -rf "$cache/googletest-build"
fi

# ---------------------------------------------------------------------------------------------------------------
# The tests' Wine prefix, kept with the cache; the build already runs Windows programs in it (the picture packer,
# the tests' discovery). Tests with a window of their own write in Wine's Tahoma, which the offscreen platform of a
# Windows Qt finds only in QT_QPA_FONTDIR.
export WINEPREFIX=$cache/wine-tests
[ -e "$WINEPREFIX/system.reg" ] || new_prefix "$WINEPREFIX"
export WINEQT_QPA_FONTDIR=/usr/share/wine/fonts
start_x 1280x1024x24
export DISPLAY=$display

step "Cross-building Trovella and its tests in $build_dir"
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_PREFIX_PATH="$qt_prefix;$gtest_prefix" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DTROVELLA_WERROR=ON -DTROVELLA_BUILD_TESTS=ON > "$build_dir.configure.log" 2>&1 \
    || { cat "$build_dir.configure.log"; exit 1; }
cmake --build "$build_dir" --parallel "$jobs"

step "Running every test that applies to Windows under Wine"
# Wine itself now and then loses a test program at its start (it hangs, or exits at once with no output); such a
# test is tried once more, and the ones that needed it are named below.
set +e
ctest --test-dir "$build_dir" --output-on-failure -j "$jobs" --timeout 300 --repeat until-pass:2 \
    2>&1 | tee "$build_dir/ctest.log"
ctest_status=${PIPESTATUS[0]}
set -e
retried=$(awk '/\*\*\*(Failed|Exception|Timeout)|Not Run/ { for (i = 1; i <= NF; ++i) if ($i == "Test") print $(i + 1), $(i + 2) }' \
              "$build_dir/ctest.log" | sort -u)
if [ -n "$retried" ]; then
    echo "Tried a second time after a first run under Wine failed: $(echo "$retried" | awk '{ print $2 }' | tr '\n' ' ')"
fi
[ "$ctest_status" -eq 0 ] || exit "$ctest_status"

# The real way out under Wine: OpenURL, Qt's windows platform, the shell's "open" verb, Wine's browser, and a stub
# xdg-open first on PATH that writes down the bytes it receives. A search text of any script leaves percent-encoded,
# so every address is ASCII.
mkdir -p "$cache/bin"
cat > "$cache/bin/xdg-open" <<STUB
#!/bin/sh
printf '%s\n' "\$#" "\$@" >> "$cache/received"
STUB
chmod +x "$cache/bin/xdg-open"
export PATH="$cache/bin:$PATH"
# Waits until xdg-open has received as many lines as the file $1 holds, then compares them.
received_as() {
    for _ in $(seq 1 100); do
        [ -f "$cache/received" ] && [ "$(wc -l < "$cache/received")" -ge "$(wc -l < "$1")" ] && break
        sleep 0.2
    done
    cmp -s "$1" "$cache/received" || { diff "$1" "$cache/received" >&2 || true; return 1; }
}
addresses=(
    "https://graphicriver.net/category/graphics/backgrounds?ref=marlowdene"
    "https://codecanyon.net/searches?term=R%26D%20caf%C3%A9%20c%23%20%E6%97%A5%E6%9C%AC&type=files&ref=marlowdene"
    "https://www.blogger.com/share-post.g?blogID=5274319648205170133&postID=8816204733951046127&target=email"
)
rm -f "$cache/received"
: > "$cache/sent"
for a in "${addresses[@]}"; do printf '%s\n' 1 "$a" >> "$cache/sent"; done
printf '%s\n' "${addresses[@]}" | "$wine" "$build_dir/tests/app/open_url_probe.exe" > "$cache/opened"
[ "$(tr -d '\r' < "$cache/opened")" = "$(printf 'opened\n%.0s' "${addresses[@]}")" ] \
    || { echo "OpenURL under Wine did not report every address taken: $(cat "$cache/opened")" >&2; exit 1; }
received_as "$cache/sent" || { echo "xdg-open received other bytes than OpenURL was given" >&2; exit 1; }
echo "OpenURL under Wine: xdg-open received ${#addresses[@]} addresses byte for byte"
wineserver -k || true

step "Packaging: the installer and the portable zip"
(cd "$build_dir" && cpack -G NSIS > cpack-nsis.log && cpack -G ZIP > cpack-zip.log)
installer=$(ls "$build_dir"/Trovella-*-win64.exe)
portable=$(ls "$build_dir"/Trovella-*-win64.zip)
ls -l "$installer" "$portable" "$build_dir/app/trovella.exe"

# ---------------------------------------------------------------------------------------------------------------
step "Trying the installer as a user would, in a fresh Wine prefix"
export WINEPREFIX=$cache/wine-user
new_prefix "$WINEPREFIX"
"$wine" "$installer" /S
wineserver -w
drive_c=$WINEPREFIX/drive_c
program="$drive_c/Program Files/Trovella/trovella.exe"
shortcut="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Trovella/Trovella.lnk"
for f in "$program" "$shortcut" "$drive_c/Program Files/Trovella/Uninstall.exe"; do
    [ -f "$f" ] || { echo "the silent install left no $f" >&2; exit 1; }
done
# The uninstall entry shows the program's own icon.
grep -qF '"DisplayIcon"="C:\\Program Files\\Trovella\\trovella.exe"' "$WINEPREFIX/system.reg" \
    || { echo "the uninstall entry does not show the program's icon" >&2; exit 1; }
echo "installed: $program, Start-menu shortcut $shortcut"

# The program started from its Start-menu shortcut on Qt's windows platform, on a desktop wider than 800 pixels,
# where it opens at its designed size. A double click on the first entry of Graphics opens its address.
"$wine" start /unix "$shortcut"
window=$(shown_window '^Trovella$')
sleep 2
import -window root "$build_dir/installed.png"
eval "$(xdotool getwindowgeometry --shell "$window")"
# The entry list stands at 275,124 in the window; its first entry's picture some 40 pixels in.
rm -f "$cache/received"
xdotool mousemove --sync $((X + 275 + 52)) $((Y + 124 + 36)) click 1 sleep 0.3 click --repeat 2 --delay 80 1
printf '1\n%s\n' "$(sed -n '/<Graphics>/{n;s/.*URL="\([^"]*\)".*/\1/p;q}' resources/Items.xml)" > "$cache/sent"
received_as "$cache/sent" || { echo "xdg-open received other bytes than the first entry's address" >&2; exit 1; }
echo "a double click on the first entry reached xdg-open byte for byte: $(tail -1 "$cache/sent")"
wineserver -k || true

# The same program in Wine desktops, which manage their windows as Windows does. The rule reads the desktop's
# width in the pixels of 100 % scaling: 800 x 600 at 100 %, 1000 x 750 at 125 % and 1200 x 900 at 150 % are all 800
# wide there, and the program opens maximised, so no pixel of the desktop's own background (made magenta for this)
# shows; 1024 x 768 at 100 % is wider, and the program opens at its designed size.
desktop_background() {
    local logpixels=$1 size=$2 picture=$3 desktop
    "$wine" reg add 'HKCU\Control Panel\Colors' /v Background /t REG_SZ /d '255 0 255' /f >/dev/null
    "$wine" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$logpixels" /f >/dev/null
    wineserver -w
    "$wine" explorer "/desktop=Trovella,$size" "C:\\Program Files\\Trovella\\trovella.exe" >/dev/null 2>&1 &
    desktop=$(shown_window '^Trovella - Wine desktop$')
    sleep 5
    import -window "$desktop" "$picture"
    wineserver -k || true
    wineserver -w
    convert "$picture" -fill black +opaque '#FF00FF' -fill white -opaque '#FF00FF' \
        -format '%[fx:round(mean*w*h)]' info:
}
for desktop in "96 800x600 maximised" "120 1000x750 maximised" "144 1200x900 maximised" "96 1024x768 designed"; do
    read -r logpixels size expected <<<"$desktop"
    shown=$(desktop_background "$logpixels" "$size" "$build_dir/desktop-$size.png")
    if { [ "$expected" = maximised ] && [ "$shown" -ne 0 ]; } || { [ "$expected" = designed ] && [ "$shown" -eq 0 ]; }; then
        echo "on a $size desktop at $((logpixels * 100 / 96)) % the program did not open $expected" \
             "($shown pixels of the desktop show)" >&2
        exit 1
    fi
    echo "on a $size desktop at $((logpixels * 100 / 96)) %: $expected ($shown pixels of the desktop show)"
done

# The uninstaller, silent too, takes away everything the installer put there: the program's folder, the Start-menu
# folder and the uninstall entry.
"$wine" "C:\\Program Files\\Trovella\\Uninstall.exe" /S
wineserver -w
for f in "$drive_c/Program Files/Trovella" "$(dirname "$shortcut")"; do
    [ ! -e "$f" ] || { echo "the uninstaller left $f" >&2; exit 1; }
done
if grep -q 'CurrentVersion\\\\Uninstall\\\\Trovella\]' "$WINEPREFIX/system.reg"; then
    echo "the uninstaller left its uninstall entry" >&2
    exit 1
fi
echo "uninstalled: nothing of Trovella is left"
echo "screenshots: $build_dir/installed.png, $build_dir/desktop-*.png"
echo "Windows build, tests, installer and portable zip: all done"
