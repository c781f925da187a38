#!/usr/bin/env bash
# Installs what is missing, builds Trovella and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh run
cmake -S . -B build/run -G Ninja -DCMAKE_BUILD_TYPE=Release -DTROVELLA_BUILD_TESTS=OFF
cmake --build build/run --target trovella
exec build/run/app/trovella
