#!/usr/bin/env bash
# Installs the Debian packages that are missing for building and running (and, with "test", for testing).
# Usage: scripts/deps.sh [run|test]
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

wanted=("${run_packages[@]}")
if [ "${1:-run}" = "test" ]; then
    wanted+=("${test_packages[@]}")
fi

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
