#!/usr/bin/env bash
# Runs a program under a private Xvfb display and saves a screenshot of the screen.
#   scripts/screenshot.sh OUT.png [--delay SECONDS] [--tray] [--wm] -- PROGRAM [ARGS...]
# With --tray a notification area (trayer) runs first, with --wm a window manager (openbox).
# Xvfb picks a free display itself. Everything started is ended afterwards.
set -euo pipefail
out=$1; shift
delay=2; tray=0; wm=0
while [[ $# -gt 0 && $1 != -- ]]; do
  case $1 in
    --delay) delay=$2; shift 2 ;;
    --tray) tray=1; shift ;;
    --wm) wm=1; shift ;;
    *) echo "unknown option $1" >&2; exit 2 ;;
  esac
done
shift
number=$(mktemp)
ready=$(mktemp -u)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -f "$number" "$ready"' EXIT
Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp 3>"$number" >/dev/null 2>&1 &
for _ in $(seq 100); do [[ -s $number ]] && break; sleep 0.1; done
[[ -s $number ]] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$number")" QT_QPA_PLATFORM=xcb
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
if ((wm)); then
  # openbox runs its startup command once it manages windows; one mapped earlier is lost.
  openbox --sm-disable --startup "touch $ready" >/dev/null 2>&1 &
  for _ in $(seq 100); do [[ -e $ready ]] && break; sleep 0.1; done
fi
if ((tray)); then trayer --edge top --align right --widthtype pixel --width 80 --height 24 >/dev/null 2>&1 & sleep 1; fi
"$@" &
sleep "$delay"
import -window root "$out"
echo "saved $out"
