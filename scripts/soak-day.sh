#!/usr/bin/env bash
# A school day in a quarter of an hour, to see that nothing grows: the lab animating at the
# fastest rate (1) for SECONDS (600 by default, about 735,000 frames on the desktop) with a
# state recorded every second, then the whole guided tour twice, in each edition.
#
# Desktop: the release program on a private X server, driven with xdotool as a user drives
# it (Alt+S starts, R records, Mode ▸ Automatic, Return on each box, Next). Its resident
# memory is sampled every minute; at the end the table is saved as CSV through its own Save…
# to count the rows.
# Page: the same in Debian's headless chromium (scripts/soak-page.mjs), sampling the JS heap,
# the wasm memory, the DOM nodes and the event listeners every minute.
#
# The goal: after the first minute, no figure grows by more than 1 MB beyond what the table's
# own rows take (a row is 64 bytes; the table's vector may hold twice its rows). A bench, not
# a test: it prints the figures and a verdict, and exits 1 only when a run did not finish.
#
#   scripts/soak-day.sh [desktop|page|both] [SECONDS] [BINARY]
#     default: both, 600 s, build/release/molvap (built when missing). The page's site
#     is the one scripts/web.sh built (build/web/site), with the driver that
#     scripts/web-test.sh installs.
set -euo pipefail
cd "$(dirname "$0")/.."

which=${1:-both}
seconds=${2:-600}
binary=${3:-}
case $which in desktop | page | both) ;; *)
  echo "usage: scripts/soak-day.sh [desktop|page|both] [SECONDS] [BINARY]" >&2
  exit 2
  ;;
esac

# The page's part: its own script, after the desktop's or alone.
run_page() {
  [ -f build/web/site/index.html ] || { echo "soak-day: build/web/site is missing (scripts/web.sh --build-only)" >&2; return 1; }
  [ -d tests/web/node_modules/playwright-core ] || { echo "soak-day: the driver is missing (scripts/web-test.sh installs it)" >&2; return 1; }
  node scripts/soak-page.mjs "$seconds"
}
if [ "$which" = page ]; then
  run_page
  exit
fi

if [ -z "$binary" ]; then
  binary=build/release/molvap
  if [ ! -x "$binary" ]; then
    cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DMOLVAP_TESTS=OFF \
      -DMOLVAP_BENCH=OFF >/dev/null
    cmake --build build/release --target molvap
  fi
fi
binary=$(realpath "$binary")
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "soak-day: $tool is missing" >&2; exit 2; }
done

# The start state with the most gas the bar gives: fifty molecules.
state='V=0.50&n=0.200&T=298&vars=nP'
work=$(mktemp -d /tmp/molvap-soak-day.XXXXXX)
printf '1\r\n' >"$work/molvap.dat"  # the fastest rate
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
for d in $(seq 200 249); do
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
[ -n "$display" ] || { echo "soak-day: no X server could be started" >&2; exit 2; }
export DISPLAY=$display

# HOME in the scratch folder: the save dialog starts there, and nothing of the user's is used.
# The lab opens with 0.2 mol, fifty molecules, so that every frame moves something.
(cd "$work" && HOME=$work QT_QPA_PLATFORM=xcb exec "$binary" --state "$state") \
  >"$work/program.log" 2>&1 &
program=$!

# The first visible window called exactly `title`, waiting up to `seconds` for it.
window_named() {
  local title=$1 seconds=${2:-15} id=
  for _ in $(seq $((seconds * 10))); do
    id=$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | head -1 || true)
    [ -n "$id" ] && break
    sleep 0.1
  done
  echo "$id"
}
main=$(window_named Molvap)
[ -n "$main" ] || { echo "soak-day: the main window did not appear" >&2; exit 1; }
focus() { xdotool windowfocus --sync "$1" 2>/dev/null || true; }
focus "$main"
sleep 1

# From here on a failed xdotool call is no reason to stop; the report says what came.
set +e

# --- the sampler: resident memory and processor time every minute ----------------------------
start=$(date +%s)
sample() {
  local rss cpu
  rss=$(awk '/^VmRSS:/ { print $2 }' "/proc/$program/status" 2>/dev/null)
  cpu=$(awk '{ sub(/^.*\) /, ""); print ($12 + $13) / 100 }' "/proc/$program/stat" 2>/dev/null)
  [ -n "$rss" ] && echo "$(($(date +%s) - start)) $rss $cpu $1"
}
(
  while kill -0 "$program" 2>/dev/null; do
    sample animating
    sleep 60
  done
) >"$work/samples" &
sampler=$!

# --- the fastest rate, a row every second ------------------------------------------------------
xdotool key alt+s
presses=0
next=$((start + 1))
while [ "$(date +%s)" -lt $((start + seconds)) ] && kill -0 "$program" 2>/dev/null; do
  now=$(date +%s)
  if [ "$now" -ge "$next" ]; then
    # Now and then the focus is taken back from wherever it went.
    [ $((presses % 60)) = 0 ] && focus "$main"
    xdotool key r && presses=$((presses + 1))
    next=$((next + 1))
  fi
  sleep 0.05
done
animated=$(($(date +%s) - start))
cpu_animating=$(awk '{ sub(/^.*\) /, ""); print ($12 + $13) / 100 }' "/proc/$program/stat" 2>/dev/null)
kill "$sampler" 2>/dev/null
wait "$sampler" 2>/dev/null
sampler=
sample "end of the animation" >>"$work/samples"

# --- the tour, twice ----------------------------------------------------------------------------
# Answers the box called `caption` with Return; false when it did not come.
answer() {
  local box
  box=$(window_named "$1" "${2:-30}")
  [ -n "$box" ] || { echo "soak-day: no box \"$1\"" >&2; return 1; }
  focus "$box"
  xdotool key Return
  for _ in $(seq 50); do
    [ -z "$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null)" ] && return 0
    sleep 0.1
  done
  return 1
}
# Each step's ticks of 0.1 s: its boxes come after them.
steps=("Step One" "Step Two" "Step Three" "Step Four" "Step Five" "Step Six")
ticks=(100 30 20 40 10 10)
tours=0
tour() {
  # Mode ▸ Automatic, again should the keys have come before the lab took them.
  for _ in 1 2 3; do
    focus "$main"
    xdotool key alt+m
    sleep 0.5
    xdotool key a
    [ -n "$(window_named Automatic 5)" ] && break
    xdotool key Escape
  done
  answer Automatic || return 1
  for i in "${!steps[@]}"; do
    if [ "$i" -gt 0 ]; then
      focus "$main"
      xdotool key alt+n
    fi
    answer "${steps[$i]}" || return 1
    sleep "$(awk -v t="${ticks[$i]}" 'BEGIN { print t / 10 + 1 }')"
  done
  focus "$main"
  xdotool key alt+n
  answer "You are completed!"
}
tour_start=$(date +%s)
for n in 1 2; do
  tour && tours=$((tours + 1))
  sleep 2
  sample "after tour $n" >>"$work/samples"
done
tour_seconds=$(($(date +%s) - tour_start))

# --- the rows, through the table window's Save… -----------------------------------------------
rows=unknown
focus "$main"
xdotool key alt+d
sleep 0.3
xdotool key t
table=$(window_named "Data Table")
if [ -n "$table" ]; then
  focus "$table"
  xdotool key alt+s
  dialog=$(window_named Save)
  if [ -n "$dialog" ]; then
    focus "$dialog"
    sleep 0.5
    xdotool key ctrl+a BackSpace
    xdotool type --delay 5 "$work/rows.csv"
    xdotool key Return
    for _ in $(seq 50); do
      [ -s "$work/rows.csv" ] && break
      sleep 0.1
    done
  fi
  [ -s "$work/rows.csv" ] && rows=$(($(wc -l <"$work/rows.csv") - 1))
fi

alive=no
kill -0 "$program" 2>/dev/null && alive=yes

# --- report ----------------------------------------------------------------------------------------
echo "Desktop: $binary at rate 1 on Xvfb $display, 50 molecules"
echo "  animating ${animated} s with R every second ($presses presses), processor ${cpu_animating} s"
echo "  the tour twice in ${tour_seconds} s: $tours of 2 completed"
echo "  rows in the table at the end: $rows (R presses + 2 tours of 210 ticks = $((presses + 420)))"
echo "  min   t(s)  VmRSS(kB)  processor(s)  when"
awk '{ when = $4; for (i = 5; i <= NF; ++i) when = when " " $i
       printf "  %3d  %5d  %9d  %12.1f  %s\n", int($1 / 60), $1, $2, $3, when }' "$work/samples"
awk -v rows="$rows" '
  NR == 1 { next }
  base == "" { base = $2; at = $1 }
  { last = $2; if ($2 > peak) peak = $2 }
  /end of the animation/ { end = $2 }
  /after tour 1/ { tour1 = $2 }
  /after tour 2/ { tour2 = $2 }
  END {
    if (base == "") { print "  no sample after the first minute"; exit }
    allowance = (rows ~ /^[0-9]+$/ ? rows : 0) * 64 * 2 / 1024
    growth = last - base
    printf "  growth after the first minute: %+d kB (%d kB at %d s to %d kB at the end; peak %d kB)\n",
      growth, base, at, last, peak
    printf "  goal: at most 1024 kB + %.0f kB for the rows: %s\n", allowance,
      (growth <= 1024 + allowance ? "met" : "MISSED")
    if (tour1 != "" && tour2 != "")
      printf "  the first tour: %+d kB; the second, the same again: %+d kB\n", tour1 - end, tour2 - tour1
  }' "$work/samples"
echo "  program alive at the end: $alive"

status=0
if [ "$alive" != yes ] || [ "$tours" != 2 ]; then
  echo "  program output:"
  tail -n 20 "$work/program.log"
  status=1
fi
if [ "$which" = both ]; then
  # The desktop's X server and program go before the page's run.
  cleanup
  trap - EXIT
  run_page || status=1
fi
exit $status
