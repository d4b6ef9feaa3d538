#!/usr/bin/env bash
# Runs the real program for DURATION_SECONDS on a private X server at the fastest
# animation rate and drives it with random clicks and keys: the four bars' arrows, shafts
# and thumbs, Start and Pause, Change Variables (closed with Escape), Change Rate then
# Return, the tour (Automatic, Enter on its boxes, Next) and Manual, and the help windows
# (closed with Escape). Exit is never chosen. The program's resident memory is sampled
# every 10 s; at the end the samples, the growth after a 30 s warm-up and whether the
# program is still alive are printed. The exit code is 0 only if it is.
#
#   scripts/soak.sh DURATION_SECONDS [BINARY]     (default binary: build/release/molvap)
#   MOLVAP_SOAK_SEED=n scripts/soak.sh ...        to repeat a run's choices
set -euo pipefail
cd "$(dirname "$0")/.."

duration=${1:?usage: scripts/soak.sh DURATION_SECONDS [BINARY]}
binary=${2:-}
if [ -z "$binary" ]; then
  binary=build/release/molvap
  if [ ! -x "$binary" ]; then
    cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DMOLVAP_TESTS=OFF \
      -DMOLVAP_BENCH=OFF >/dev/null
    cmake --build build/release --target molvap
  fi
fi
binary=$(realpath "$binary")
for tool in Xvfb xdotool import convert; do
  command -v "$tool" >/dev/null || { echo "soak: $tool is missing" >&2; exit 2; }
done

seed=${MOLVAP_SOAK_SEED:-$$}
RANDOM=$seed
warmup=30
interval=10

work=$(mktemp -d /tmp/molvap-soak.XXXXXX)
printf '1\r\n' >"$work/molvap.dat"  # rate 1: a frame on every hundred idle passes
server=
program=
sampler=
cleanup() {
  [ -n "$sampler" ] && kill "$sampler" 2>/dev/null
  [ -n "$program" ] && kill -9 "$program" 2>/dev/null
  [ -n "$server" ] && kill "$server" 2>/dev/null
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# --- a private X server and the program on it ------------------------------------------------
display=
for d in $(seq 150 199); do
  [ -e "/tmp/.X$d-lock" ] && continue
  # -noreset: the server must not reset each time an xdotool client leaves.
  Xvfb ":$d" -screen 0 1024x768x24 -nolisten tcp -noreset >/dev/null 2>&1 &
  server=$!
  for _ in $(seq 50); do
    [ -e "/tmp/.X11-unix/X$d" ] && break
    sleep 0.1
  done
  if [ -e "/tmp/.X11-unix/X$d" ] && kill -0 "$server" 2>/dev/null; then
    display=":$d"
    break
  fi
  kill "$server" 2>/dev/null || true
  server=
done
[ -n "$display" ] || { echo "soak: no X server could be started" >&2; exit 2; }
export DISPLAY=$display

(cd "$work" && QT_QPA_PLATFORM=xcb exec "$binary") >"$work/program.log" 2>&1 &
program=$!

main=
for _ in $(seq 150); do
  main=$(xdotool search --onlyvisible --name '^Molvap$' 2>/dev/null | head -1 || true)
  [ -n "$main" ] && break
  sleep 0.1
done
[ -n "$main" ] || { echo "soak: the main window did not appear" >&2; exit 1; }
xdotool windowfocus --sync "$main" 2>/dev/null || true
sleep 1

# --- where things are on the screen ------------------------------------------------------------
shot=$work/shot.png
import -window root "$shot"
# The client area starts at the first pure white row below the menu bar.
top=$(convert "$shot" -crop 1x80+1021+0 +repage txt:- |
  awk -F'[,:]' '/#FFFFFF/ { print $2; exit }')
top=${top:-18}
# Menu bar items: runs of text columns, told apart by gaps wider than a word space.
mapfile -t items < <(convert "$shot" -crop "1024x$((top - 6))+0+3" +repage -colorspace gray \
  -threshold 85% -negate -scale '1024x1!' txt:- |
  awk -F'[,:]' 'NR > 1 && !/gray\(0\)/ { print $1 }' |
  awk 'BEGIN { start = -1; last = -100 }
       { if ($1 - last > 8) { if (start >= 0) print int((start + last) / 2); start = $1 } last = $1 }
       END { if (start >= 0) print int((start + last) / 2) }')
if [ "${#items[@]}" -ne 8 ]; then
  # Molvap, Start, Pause, Change Variables/Constants, Change Rate, Mode, Next, Help as
  # measured with the program's fixed font.
  items=(31 82 129 245 383 452 497 539)
fi
menu_y=$((top / 2))
echo "soak: display $display, seed $seed, client top $top, menu items at x = ${items[*]}"

# From here on a failed xdotool call (a window that went away meanwhile) is no reason to stop.
set +e

# --- the sampler ---------------------------------------------------------------------------------
start=$(date +%s)
(
  while kill -0 "$program" 2>/dev/null; do
    rss=$(awk '/^VmRSS:/ { print $2 }' "/proc/$program/status" 2>/dev/null || true)
    if [ -n "$rss" ]; then echo "$(($(date +%s) - start)) $rss"; fi
    sleep "$interval"
  done
) >"$work/samples" &
sampler=$!

# --- random input --------------------------------------------------------------------------------
pick() { echo $((RANDOM % $1)); }
nap() { sleep "0.$((RANDOM % 4 + 1))"; }
focus_main() { xdotool windowfocus --sync "$main" 2>/dev/null || true; }
click_menu() { xdotool mousemove "${items[$1]}" "$menu_y" click 1; }

# Closes whatever the program has open besides its two windows (help, a dialog, a box).
close_strays() {
  local w name
  for w in $(xdotool search --onlyvisible --pid "$program" 2>/dev/null || true); do
    [ "$w" = "$main" ] && continue
    name=$(xdotool getwindowname "$w" 2>/dev/null || true)
    [ "$name" = "Change Rate" ] && continue
    xdotool windowfocus --sync "$w" key Escape 2>/dev/null || true
  done
}

bar_y() { echo $((top + 50 + 50 * $1 + 8)); }

bar_clicks() {
  local x
  case $(pick 3) in
    0) x=15 ;;                      # left arrow
    1) x=204 ;;                     # right arrow
    *) x=$((25 + RANDOM % 170)) ;;  # the shaft, or the thumb
  esac
  xdotool mousemove "$x" "$(bar_y "$(pick 4)")" click --repeat $((1 + RANDOM % 5)) --delay 40 1
}

bar_drag() {
  local y
  y=$(bar_y "$(pick 4)")
  xdotool mousemove $((25 + RANDOM % 170)) "$y" mousedown 1 \
    mousemove $((25 + RANDOM % 170)) "$y" sleep 0.1 \
    mousemove $((5 + RANDOM % 220)) "$y" mouseup 1
}

change_variables() {
  click_menu 3
  nap
  if [ "$(pick 2)" = 0 ]; then
    # Toggle a few boxes and press OK; a refused choice brings a warning, then the dialog.
    for _ in $(seq $((RANDOM % 4))); do xdotool key Tab space; done
    xdotool key Return
    nap
  fi
  xdotool key Escape
  nap
  xdotool key Escape
}

change_rate() {
  if [ "$(pick 2)" = 0 ]; then click_menu 4; else xdotool key alt+r; fi
  sleep 0.4
  local rate
  rate=$(xdotool search --onlyvisible --name '^Change Rate$' 2>/dev/null | head -1 || true)
  if [ -n "$rate" ]; then
    xdotool windowfocus --sync "$rate" 2>/dev/null || true
    # Clicks on the speed bar's right arrow keep the fastest pace.
    if [ "$(pick 2)" = 0 ]; then
      xdotool mousemove --window "$rate" 204 $((top + 58)) click --repeat 3 --delay 40 1
    fi
    xdotool key alt+r
  fi
  sleep 0.2
  focus_main
}

mode() {
  click_menu 5
  nap
  xdotool key "$1"
}

tour() {
  mode a
  # The introduction and step one's box, then step one fills the vessel for ten seconds.
  sleep 0.5
  xdotool key Return
  sleep 0.5
  xdotool key Return
  sleep 11
  for _ in $(seq $((RANDOM % 7))); do
    click_menu 6
    sleep 0.5
    xdotool key Return
    sleep 5
    if [ "$(pick 3)" = 0 ]; then
      bar_clicks
      nap
    fi
  done
  close_strays
}

help() {
  xdotool key alt+h
  nap
  if [ "$(pick 2)" = 0 ]; then xdotool key i; else xdotool key u; fi
  sleep 0.5
  close_strays
  focus_main
}

actions=0
while [ $(($(date +%s) - start)) -lt "$duration" ] && kill -0 "$program" 2>/dev/null; do
  case $(pick 100) in
    [0-9] | 1[0-9] | 2[0-9] | 3[0-4]) bar_clicks ;;
    3[5-9] | 4[0-9]) bar_drag ;;
    5[0-9]) xdotool key alt+s ;;
    6[0-4]) xdotool key alt+p ;;
    6[5-9] | 7[0-2]) change_variables ;;
    7[3-9]) change_rate ;;
    8[0-1]) tour ;;
    8[2-4]) mode m ;;
    8[5-7]) click_menu 6; sleep 0.4; xdotool key Return ;;  # Next, outside the tour too
    8[8-9]) help ;;
    *) sleep 0.5 ;;
  esac
  actions=$((actions + 1))
  nap
  if [ $((actions % 20)) = 0 ]; then
    close_strays
    focus_main
  fi
done

alive=no
kill -0 "$program" 2>/dev/null && alive=yes
# Besides the process, its main window must still be on the screen.
shown=no
if [ "$alive" = yes ] && xdotool search --onlyvisible --name '^Molvap$' >/dev/null 2>&1; then
  shown=yes
fi
sleep 0.2
kill "$sampler" 2>/dev/null || true
wait "$sampler" 2>/dev/null || true
sampler=

# --- report ----------------------------------------------------------------------------------------
echo "soak: $actions random actions in $(($(date +%s) - start)) s"
echo "  t(s)  VmRSS(kB)"
awk '{ printf "  %4d  %9d\n", $1, $2 }' "$work/samples"
awk -v warm="$warmup" '
  $1 >= warm && base == "" { base = $2; at = $1 }
  { last = $2; lastAt = $1; if ($2 > peak) peak = $2 }
  END {
    if (base == "") { print "growth: no sample after the warm-up"; exit }
    printf "growth after the %d s warm-up: %+d kB (%d kB at %d s, %d kB at %d s; peak %d kB)\n",
      warm, last - base, base, at, last, lastAt, peak
  }' "$work/samples"
echo "settings file at the end: $(od -An -c "$work/molvap.dat" | tr -s ' ')"
echo "program alive at the end: $alive (main window shown: $shown)"
if [ "$alive" != yes ]; then
  echo "program output:"
  tail -n 20 "$work/program.log"
  exit 1
fi
