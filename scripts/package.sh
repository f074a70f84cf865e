#!/usr/bin/env bash
# Installs what is missing, builds, and makes the Debian packages in build/package/ (the
# program's holds its translation catalogs under /usr/share/locale).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
cpack --config build/CPackConfig.cmake -B build/package
