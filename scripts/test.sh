#!/usr/bin/env bash
# Installs what is missing, builds everything (program, tests, benchmarks, fuzz target) and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh test
# The builds are CMakePresets.json's "test" (build/test) and "fuzz" (build/fuzz-clang): libFuzzer needs clang, so the
# fuzz target is built on its own and the rest stays on the default compiler.
cmake --preset test
cmake --build --preset test
cmake --preset fuzz
cmake --build --preset fuzz
ctest --preset test
