#!/usr/bin/env bash
# Installs what building and running Abac need (the tests' packages are
# scripts/test.sh's), builds the programs and starts Abac, which goes on in the
# background once it runs: the prompt comes back. Arguments go to abac.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/bootstrap.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DABAC_BUILD_TESTS=OFF \
  -DABAC_BUILD_BENCH=OFF >/dev/null
cmake --build build --target abac abac-call abac-window
exec build/shell/abac "$@"
