#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the suite, the fuzz run, and the
# suite again built with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh -DSONVARA_WERROR=ON
ctest --test-dir build --output-on-failure -j2 --timeout 300
bash scripts/fuzz.sh
bash scripts/sanitize.sh
