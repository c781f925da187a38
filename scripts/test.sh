#!/usr/bin/env bash
# Installs what is missing, builds everything (program, tests, benchmarks, fuzz target) and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh test
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTROVELLA_WERROR=ON -DTROVELLA_BUILD_TESTS=ON -DTROVELLA_BUILD_BENCH=ON
cmake --build build/test
# libFuzzer needs clang; the fuzz target is built on its own so the rest stays on the default compiler.
cmake -S fuzz -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++
cmake --build build/fuzz
ctest --test-dir build/test --output-on-failure -j2
