#!/usr/bin/env bash
# Runs a program under a private Xvfb display and saves a screenshot of the screen.
#   scripts/screenshot.sh OUT.png [--delay SECONDS] [--tray] -- PROGRAM [ARGS...]
# With --tray a notification area (trayer) runs first. The program is ended afterwards.
set -euo pipefail
out=$1; shift
delay=2; tray=0
while [[ $# -gt 0 && $1 != -- ]]; do
  case $1 in
    --delay) delay=$2; shift 2 ;;
    --tray) tray=1; shift ;;
    *) echo "unknown option $1" >&2; exit 2 ;;
  esac
done
shift
display=":$((90 + RANDOM % 800))"
Xvfb "$display" -screen 0 800x600x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $(jobs -p) 2>/dev/null || true' EXIT
export DISPLAY=$display QT_QPA_PLATFORM=xcb
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
if ((tray)); then trayer --edge top --align right --widthtype pixel --width 80 --height 24 >/dev/null 2>&1 & sleep 1; fi
"$@" &
sleep "$delay"
import -window root "$out"
echo "saved $out"
