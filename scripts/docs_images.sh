#!/usr/bin/env bash
# Remakes the pictures of docs/controls.md from the flat gallery: each control's row under
# the column heads, and each drop-down control with its window open.
#   bash scripts/docs_images.sh [BUILD_DIR]      (default: build)
# The gallery runs on a private Xvfb without a window manager, so its client area starts at
# the screen's corner and the rows' places in its form file are the pictures' places.
set -euo pipefail
cd "$(dirname "$0")/.."
gallery=$PWD/${1:-build}/examples/zuvex_gallery
out=docs/images
work=$(mktemp -d)
number=$work/display
xvfb_pid=
gallery_pid=
cleanup() {
  [[ -n $gallery_pid ]] && kill "$gallery_pid" 2>/dev/null || true
  [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$number" >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [[ -s $number ]] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$number")" QT_QPA_PLATFORM=xcb

# start [ARGS]: the gallery, shown; stop: gone again.
start() {
  "$gallery" "$@" 2>/dev/null &
  gallery_pid=$!
  for _ in $(seq 100); do xdotool search --onlyvisible --name "Zuvex controls" >/dev/null 2>&1 && break; sleep 0.1; done
  sleep 0.5
}
stop() { kill "$gallery_pid"; wait "$gallery_pid" 2>/dev/null || true; gallery_pid=; }

# row NAME TOP HEIGHT: the column heads over the row from TOP to TOP + HEIGHT.
row() {
  import -window root "$work/screen.png"
  convert "$work/screen.png" \( -clone 0 -crop 640x26+0+4 \) \( -clone 0 -crop "640x$3+0+$2" \) \
    -delete 0 -append +repage "$out/$1.png"
}
# open NAME X Y CROP: a click at (X, Y), then the area CROP (WxH+X+Y) with the window open.
open() {
  xdotool mousemove "$2" "$3" click 1
  sleep 0.6
  import -window root "$work/screen.png"
  convert "$work/screen.png" -crop "$4" +repage "$out/$1.png"
  xdotool key Escape
  sleep 0.3
}

start
import -window root "$work/screen.png"
convert "$work/screen.png" -crop 640x530+0+0 +repage "$out/gallery.png"
row speed-button 30 34
row flat-button 74 34
row flat-edit 120 30
row link-label 162 30
row caption-bar 200 36
open drop-down-edit 250 304 260x140+100+286
open drop-down-panel 510 304 316x196+318+288
open combo-box 250 398 260x150+100+372
open combo-calendar 510 398 316x204+318+372
open date-picker 250 428 260x204+100+402
stop
start --focus-panel
row flat-panel 244 40
stop
start --focus-mask
row masked-edit 324 28
stop
start --focus-hotkey
row hot-key-box 354 28
stop
echo "pictures in $out"
