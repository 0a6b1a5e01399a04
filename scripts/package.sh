#!/usr/bin/env bash
# Installs what is missing and builds the Debian package of Abac, without tests or
# benchmarks, for the /usr prefix: build-package/abac_<version>_<arch>.deb.
# Install it with: sudo apt install ./build-package/abac_<version>_<arch>.deb
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/bootstrap.sh --package
cmake -S . -B build-package -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DABAC_BUILD_TESTS=OFF -DABAC_BUILD_BENCH=OFF >/dev/null
cmake --build build-package
(cd build-package && cpack -G DEB >/dev/null)
ls build-package/abac_*.deb
