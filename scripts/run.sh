#!/usr/bin/env bash
# Installs what is missing, builds Abac and starts it. Arguments go to abac.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/bootstrap.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target abac abac-window
exec build/shell/abac "$@"
