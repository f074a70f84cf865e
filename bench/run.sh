#!/usr/bin/env bash
# Runs every benchmark figure side by side and prints each with its ratios:
#   bash bench/run.sh            the full run (about 13 minutes, and the first build)
#   bash bench/run.sh --quick    fewer runs, shorter windows, idle accuracy only (about 8 minutes)
# SONVARA=PATH measures that binary instead of building this checkout's (STEP_TIMER=PATH its
# step timer alone). SONVARA_BEFORE=PATH (and SONVARA_BEFORE_STEP_TIMER=PATH) measures an
# earlier build too, in turn with the others in the same runs. Results go to bench/out/
# (BENCH_OUT), the summary to bench/out/report.md.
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

export BENCH_QUICK=$quick BENCH_OUT="${BENCH_OUT:-$PWD/bench/out}"
mkdir -p "$BENCH_OUT"
rm -f "$BENCH_OUT"/*.json

# The program as this checkout has it, built as scripts/build.sh builds it (RelWithDebInfo),
# in a tree of the benchmark's own so no other build is disturbed.
# The measuring aid that notes when each request leaves the program and reaches the logind
# stand-in is built there too.
cmake -S . -B "$BENCH_OUT/sonvara-build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF >/dev/null
cmake --build "$BENCH_OUT/sonvara-build" --target message_moments >/dev/null
export BENCH_MESSAGE_MOMENTS="$BENCH_OUT/sonvara-build/bench/message_moments/libmessage_moments.so"
if [[ -z "${SONVARA:-}" ]]; then
  echo "Building sonvara from this checkout"
  cmake --build "$BENCH_OUT/sonvara-build" --target sonvara step_timer_bench >/dev/null
  SONVARA="$BENCH_OUT/sonvara-build/app/sonvara"
  STEP_TIMER="$BENCH_OUT/sonvara-build/bench/step_timer/step_timer_bench"
fi
export SONVARA STEP_TIMER="${STEP_TIMER:-$(dirname "$SONVARA")/../bench/step_timer/step_timer_bench}"

echo "Building the bare Qt floor"
cmake -S bench/floor -B "$BENCH_OUT/floor" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$BENCH_OUT/floor" >/dev/null

for figure in startup memory idle laststep accuracy; do
  /usr/bin/python3 "bench/$figure.py"
done
/usr/bin/python3 bench/report.py
