#!/usr/bin/env bash
# Runs inside Xvfb (1280x1024) with Openbox: the window manager sees the background window maximised; Alt+F4 on
# the flight screen closes it at once with its close reset (the clock stopped); Alt+F4 on the hub ends the game
# as "Выход" does.
set -uo pipefail
binary=$1
artifacts=$2
source "$(dirname "$0")/lib.sh"

start_openbox

start_game "$binary"
trap 'kill $game 2>/dev/null; kill $wm 2>/dev/null' EXIT

hub_x=296; hub_y=322      # the hub, 688 x 379, centred
fl_x=249; fl_y=253        # the flight screen, 782 x 518, centred

wait_for_pixel 5 "$artifacts/wm-hub.png" $((hub_x + 4)) $((hub_y + 4)) "$STRIP_BLUE" || fail "no hub"
for corner in "2 2" "1277 2" "2 1021" "1277 1021"; do
  expect_pixel "$artifacts/wm-hub.png" $corner "$SKY" || fail "the background does not reach the corner $corner"
done
background=""
for id in $(xdotool search --onlyvisible --name '^Skyvorn 1\.091$'); do
  xdotool getwindowgeometry "$id" | grep -q 'Geometry: 1280x1024' && background=$id
done
[ -n "$background" ] || fail "no window of the screen's size"
state=$(xprop -id "$background" _NET_WM_STATE)
echo "$state" | grep -q _NET_WM_STATE_MAXIMIZED_VERT && echo "$state" | grep -q _NET_WM_STATE_MAXIMIZED_HORZ ||
  fail "the window manager does not see the background maximised: $state"
pass "background maximised over the whole screen"

click $((hub_x + 8 + 56)) $((hub_y + 264 + 12))                     # "Полет"
wait_for_pixel 5 "$artifacts/wm-flight.png" $((fl_x + 4)) $((fl_y + 4)) "$STRIP_BLUE" || fail "no flight screen"
crop "$artifacts/wm-flight.png" $((fl_x + 8)) $((fl_y + 456)) 81 25 "$artifacts/wm-play.png"
click $((fl_x + 8 + 40)) $((fl_y + 456 + 12))                       # "Play": the clock runs
sleep 0.5
xdotool key alt+F4
wait_for_pixel 5 "$artifacts/wm-flight-closed.png" $((fl_x + 4)) $((fl_y + 4)) "$SKY" || fail "Alt+F4 did not close the flight screen"
expect_pixel "$artifacts/wm-flight-closed.png" $((hub_x + 4)) $((hub_y + 4)) "$STRIP_BLUE" || fail "the hub is not shown after Alt+F4"
pass "Alt+F4 closed the flight screen"

click $((hub_x + 8 + 56)) $((hub_y + 264 + 12))                     # "Полет" again
wait_for_pixel 5 "$artifacts/wm-flight-again.png" $((fl_x + 4)) $((fl_y + 4)) "$STRIP_BLUE" || fail "no flight screen the second time"
crop "$artifacts/wm-flight-again.png" $((fl_x + 8)) $((fl_y + 456)) 81 25 "$artifacts/wm-play-again.png"
same_image "$artifacts/wm-play.png" "$artifacts/wm-play-again.png" || fail "the clock was not stopped by the close"
pass "the close reset stopped the clock"

click $((fl_x + 8 + 40)) $((fl_y + 488 + 12))                       # "Выход" of the flight
wait_for_pixel 5 "$artifacts/wm-left.png" $((fl_x + 4)) $((fl_y + 4)) "$SKY" || fail "the flight screen did not close"
click $((hub_x + 344)) $((hub_y + 8))                                # the hub's caption strip: the hub is active
xdotool key alt+F4
for _ in $(seq 50); do kill -0 $game 2>/dev/null || break; sleep 0.1; done
kill -0 $game 2>/dev/null && fail "the game did not end after Alt+F4 on the hub"
wait $game
code=$?
[ "$code" -eq 0 ] || fail "exit code $code after Alt+F4 on the hub"
pass "Alt+F4 on the hub ended the game with exit code 0"
