#!/usr/bin/env bash
# Renders both windows under an X server as the desktop's themes would have them drawn, dark themes among them, and
# compares each picture byte for byte with the one rendered without a theme: the windows' palette and style are
# their own. The themes' fonts are set to the toolkit's default, since the about box's notices follow the desktop's
# font by design.
# Usage: desktop_themes_test.sh SCREENSHOTS-PROGRAM
set -euo pipefail
renderer="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A theme whose plugin is missing would quietly leave the toolkit's look in place.
plugins=$(qtpaths6 --query QT_INSTALL_PLUGINS)
for plugin in platformthemes/libqgtk3.so platformthemes/libqt6ct.so styles/adwaita.so; do
    [ -f "$plugins/$plugin" ] || { echo "missing $plugins/$plugin (scripts/deps.sh test installs it)"; exit 1; }
done

mkdir -p "$work/config/gtk-3.0" "$work/config/qt6ct"
cat >"$work/config/gtk-3.0/settings.ini" <<'INI'
[Settings]
gtk-font-name=Sans Serif 9
INI
cat >"$work/config/qt6ct/qt6ct.conf" <<'INI'
[Appearance]
color_scheme_path=/usr/share/qt6ct/colors/darker.conf
custom_palette=true
style=Fusion

[Fonts]
general="Sans Serif,9,-1,5,50,0,0,0,0,0"
INI

# Name, then the environment that chooses the theme.
themes=(
    "plain"
    "gtk-adwaita-dark QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark"
    "qt6ct-darker QT_QPA_PLATFORMTHEME=qt6ct"
    "adwaita-qt-dark QT_STYLE_OVERRIDE=Adwaita-Dark"
)
for row in "${themes[@]}"; do
    read -r name settings <<<"$row"
    # shellcheck disable=SC2086 # the settings are words on purpose
    env -u QT_QPA_PLATFORMTHEME -u QT_STYLE_OVERRIDE -u GTK_THEME -u WAYLAND_DISPLAY XDG_CONFIG_HOME="$work/config" \
        QT_QPA_PLATFORM=xcb $settings xvfb-run -a -s "-screen 0 1280x1024x24" "$renderer" "$work/$name" \
        >"$work/$name.log" 2>&1 || { cat "$work/$name.log"; exit 1; }
done

failed=0
for row in "${themes[@]:1}"; do
    read -r name _ <<<"$row"
    for picture in "$work"/plain/*.png; do
        if ! cmp -s "$picture" "$work/$name/$(basename "$picture")"; then
            echo "$name: $(basename "$picture") differs from the one drawn without a theme"
            failed=1
        fi
    done
done
[ "$failed" = 0 ] && echo "every picture as drawn without a theme"
exit "$failed"
