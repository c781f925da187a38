#!/usr/bin/env bash
# Builds the Debian package from the build and checks its control fields, its files and the unpacked tree.
# Usage: deb_package_test.sh BUILD-DIR SCRATCH-DIR EXPECTED-LIST VERSION
set -euo pipefail
build=$1 scratch=$2 expected=$3 version=$4
source "$(dirname "$0")/check_tree.sh"

rm -rf "$scratch"
mkdir -p "$scratch"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/out" >"$scratch/cpack.log" 2>&1 ||
    { cat "$scratch/cpack.log" >&2; fail "cpack failed"; }
debs=("$scratch"/out/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one .deb, found: ${debs[*]}"
deb=${debs[0]}

# A download of at most 2 MB: the thumbnails, nearly all of it, go in 256 colours each, deflated.
size=$(stat -c %s "$deb")
[ "$size" -le 2000000 ] || fail "the package takes $size bytes, more than 2 MB"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = trovella ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)', not $version"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "Architecture is '$(field Architecture)'"
[ -n "$(field Maintainer)" ] && [ -n "$(field Description)" ] && [ -n "$(field Section)" ] ||
    fail "Maintainer, Description or Section is missing"

# Dependencies as package names: the linked Qt libraries and the C++ runtime come from dpkg-shlibdeps. The
# program shows its pictures from compiled-in pixels, so Qt's SVG module is neither linked nor needed.
names() { field "$1" | tr ',|' '\n\n' | sed 's/(.*//; s/^ *//; s/ *$//' | grep -v '^$' | sort -u; }
depends=$(names Depends)
recommends=$(names Recommends)
for package in libqt6widgets6 libqt6gui6 libqt6core6 libstdc++6 libc6; do
    grep -qx "$package" <<<"$depends" || fail "Depends lacks $package: $(field Depends)"
done
! grep -qx libqt6svg6 <<<"$depends" || fail "Depends names libqt6svg6, which the program does not use: $(field Depends)"
grep -qx fonts-dejavu-extra <<<"$depends" || fail "Depends lacks fonts-dejavu-extra: $(field Depends)"
for package in xdg-utils qt6-wayland; do
    grep -qx "$package" <<<"$recommends" || fail "Recommends lacks $package: $(field Recommends)"
done
# Every dependency must name a package this system knows, i.e. dpkg-shlibdeps resolved the libraries.
for package in $depends; do
    dpkg-query -W "$package" >/dev/null 2>&1 || fail "Depends names $package, which is not an installed package"
done

# The file list in the archive, then the unpacked tree as a desktop would see it.
listed=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sed 's|^\./||' | LC_ALL=C sort)
[ "$listed" = "$(LC_ALL=C sort "$expected")" ] || fail "the package's files differ from $expected: $listed"
dpkg-deb -x "$deb" "$scratch/root"
check_tree "$scratch/root" "$expected"
rm -rf "$scratch"
echo "package $(basename "$deb") ok"
