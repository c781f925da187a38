#!/usr/bin/env bash
# Installs the Debian packages that are missing for building and running (with "test", for testing; with
# "windows", for the Windows build under Wine).
# Usage: scripts/deps.sh [run|test|windows]
set -euo pipefail

# fonts-dejavu-extra: DejaVu Sans Condensed, the captions' face; qt6-wayland: Qt's platform plugin for Wayland
# sessions.
run_packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-base-dev-tools libgl-dev
    fonts-dejavu-core fonts-dejavu-extra qt6-wayland
)
test_packages=(
    qt6-svg-dev libqt6svg6
    libgtest-dev libgmock-dev libbenchmark-dev
    clang libclang-rt-14-dev
    xvfb xauth xdotool openbox wmctrl x11-utils weston dbus-daemon at-spi2-core
    qt6-gtk-platformtheme qt6ct adwaita-qt6
    desktop-file-utils appstream dpkg-dev file python3
)
# The Windows build: MinGW-w64, Qt's source through apt (dpkg-dev unpacks it), the host's Qt tools and googletest's
# source; Wine with its Tahoma (fonts-wine), NSIS, zip, and an X server, a window manager, xdotool and ImageMagick
# to try the installed program.
windows_packages=(
    cmake ninja-build pkg-config dpkg-dev xz-utils
    g++-mingw-w64-x86-64-posix qt6-base-dev qt6-base-dev-tools libgtest-dev
    wine wine64 fonts-wine nsis zip
    xvfb xauth xdotool x11-utils imagemagick
)

case "${1:-run}" in
    run) wanted=("${run_packages[@]}") ;;
    test) wanted=("${run_packages[@]}" "${test_packages[@]}") ;;
    windows) wanted=("${windows_packages[@]}") ;;
    *) echo "usage: $0 [run|test|windows]" >&2; exit 2 ;;
esac

missing=()
for p in "${wanted[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    sudo=""
    if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
