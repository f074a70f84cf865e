#!/usr/bin/env bash
# Installs what the benchmarks need on Debian 12 (run as root): the project's own packages,
# the two peer programs from Debian's archive, and perf for tracing the step timer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh kshutdown qshutdown linux-perf
