#!/usr/bin/env bash
# Installs the build into a scratch root and checks the tree a desktop would see.
# Usage: install_tree_test.sh BUILD-DIR SCRATCH-DIR EXPECTED-LIST
set -euo pipefail
build=$1 scratch=$2 expected=$3
source "$(dirname "$0")/check_tree.sh"

rm -rf "$scratch"
DESTDIR="$scratch" cmake --install "$build" --prefix /usr >/dev/null
check_tree "$scratch" "$expected"
rm -rf "$scratch"
echo "install tree ok"
