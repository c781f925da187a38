#!/usr/bin/env bash
# Installs what is missing, builds Trovella and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh run
# CMakePresets.json's "run" build, in build/run.
cmake --preset run
cmake --build --preset run
exec build/run/app/trovella
