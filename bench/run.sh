#!/usr/bin/env bash
# Runs every benchmark figure side by side and prints each with its ratios:
#   bash bench/run.sh            the full run (about 13 minutes)
#   bash bench/run.sh --quick    fewer runs, shorter windows, idle accuracy only (about 4 minutes)
# SONVARA=PATH chooses the program (default: build/app/sonvara, else build-lead/app/sonvara,
# else it is built). Results go to bench/out/ (BENCH_OUT), the summary to bench/out/report.md.
set -euo pipefail
cd "$(dirname "$0")/.."
quick=0
for arg in "$@"; do
  case "$arg" in
    --quick) quick=1 ;;
    -h|--help) sed -n '2,6p' "$0"; exit 0 ;;
    *) echo "unknown option: $arg" >&2; exit 2 ;;
  esac
done

bash bench/setup.sh

if [[ -z "${SONVARA:-}" ]]; then
  for tree in build build-lead; do
    if [[ -x "$tree/app/sonvara" ]]; then SONVARA="$PWD/$tree/app/sonvara"; break; fi
  done
fi
if [[ -z "${SONVARA:-}" ]]; then
  bash scripts/build.sh
  SONVARA="$PWD/build/app/sonvara"
fi
export SONVARA BENCH_QUICK=$quick BENCH_OUT="${BENCH_OUT:-$PWD/bench/out}"
mkdir -p "$BENCH_OUT"
rm -f "$BENCH_OUT"/*.json

echo "Building the bare Qt floor"
cmake -S bench/floor -B "$BENCH_OUT/floor" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$BENCH_OUT/floor" >/dev/null

for figure in startup memory idle accuracy; do
  /usr/bin/python3 "bench/$figure.py"
done
/usr/bin/python3 bench/report.py
