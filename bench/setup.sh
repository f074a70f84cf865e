#!/usr/bin/env bash
# Installs what the benchmarks need on Debian 12 (run as root): the project's own packages,
# the two peer programs from Debian's archive, and perf for tracing the step timer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
packages=(kshutdown qshutdown linux-perf)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
