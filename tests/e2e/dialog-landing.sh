#!/usr/bin/env bash
# Runs inside Xvfb (1280x1024): a landing while the altitude dialog is open over the flight screen. The landing
# box shows; the flight screen stays open under the dialog until the dialog has closed; what the dialog's "OK"
# wrote into the altitude slider is then wiped by the flight screen's close, so the next flight shows both
# sliders at 0.
set -uo pipefail
binary=$1
artifacts=$2
source "$(dirname "$0")/lib.sh"

start_game "$binary"

hub_x=296; hub_y=322      # the hub, 688 x 379, centred
fl_x=249; fl_y=253        # the flight screen, 782 x 518, centred
alt_x=505; alt_y=473      # the altitude dialog, 270 x 78, centred
sliders_x=$((fl_x + 184 + 40)); sliders_y=$((fl_y + 240 + 32)) # both sliders and their scales, 81 x 185

wait_for_pixel 5 "$artifacts/landing-hub.png" $((hub_x + 4)) $((hub_y + 4)) "$STRIP_BLUE" || fail "no hub"
click $((hub_x + 8 + 56)) $((hub_y + 264 + 12))                     # "Полет"
wait_for_pixel 5 "$artifacts/landing-open.png" $((fl_x + 4)) $((fl_y + 4)) "$STRIP_BLUE" || fail "no flight screen"
crop "$artifacts/landing-open.png" $sliders_x $sliders_y 81 185 "$artifacts/sliders-first.png"
play_x=$((fl_x + 8 + 40)); play_y=$((fl_y + 456 + 12))
crop "$artifacts/landing-open.png" $((fl_x + 8)) $((fl_y + 456)) 81 25 "$artifacts/landing-play.png"
click $play_x $play_y                                                # "Play"

click $((fl_x + 8 + 8 + 37)) $((fl_y + 240 + 72 + 12))               # "Заправка"
wait_for_pixel 5 "$artifacts/landing-fuel.png" $((440 + 4)) $((469 + 4)) "$STRIP_RED" || fail "no fuel dialog"
xdotool type --delay 50 2000
click $((440 + 320 + 37)) $((469 + 24 + 12))                         # "Купить"
sleep 0.5
altitude_button() { click $((fl_x + 184 + 40 + 8)) $((fl_y + 240 + 216 + 8)); }
altitude_button
type_into_dialog $((alt_x + 4)) $((alt_y + 4)) 10 $((alt_x + 192 + 37)) $((alt_y + 48 + 12))
click $((fl_x + 184 + 96 + 8)) $((fl_y + 240 + 216 + 8))             # "=" under the speed slider
type_into_dialog $((504 + 4)) $((472 + 4)) 40 $((504 + 192 + 37)) $((472 + 48 + 12))
click $((fl_x + 8 + 8 + 37)) $((fl_y + 240 + 16 + 12))               # "Включить"

# Fly at 10 m: the stopover landing stops the clock, which is started again; then the altitude dialog is
# opened and left open until the landing box shows over it.
stopped=0
deadline=$(( $(date +%s) + 90 ))
while [ "$stopped" -eq 0 ] && [ "$(date +%s)" -lt "$deadline" ]; do
  sleep 0.5
  shot "$artifacts/landing-now.png"
  crop "$artifacts/landing-now.png" $((fl_x + 8)) $((fl_y + 456)) 81 25 "$artifacts/landing-play-now.png"
  same_image "$artifacts/landing-play-now.png" "$artifacts/landing-play.png" && stopped=1
done
[ "$stopped" -eq 1 ] || fail "no stopover landing within 90 s"
click $play_x $play_y
sleep 1
altitude_button
wait_for_pixel 5 "$artifacts/landing-dialog.png" $((alt_x + 4)) $((alt_y + 4)) "$STRIP_BLUE" || fail "no altitude dialog"

landed=0
deadline=$(( $(date +%s) + 90 ))
while [ "$(date +%s)" -lt "$deadline" ]; do
  sleep 0.5
  if [ "$(title_windows)" -ge 4 ]; then landed=1; break; fi
done
[ "$landed" -eq 1 ] || fail "no landing box within 90 s"
sleep 0.5
shot "$artifacts/landing-box.png"
expect_pixel "$artifacts/landing-box.png" $((fl_x + 4)) $((fl_y + 4)) "$STRIP_BLUE" || fail "the flight screen is gone under the landing box"
xdotool key Return                                                   # the box's "OK"
sleep 1
shot "$artifacts/landing-after-box.png"
expect_pixel "$artifacts/landing-after-box.png" $((fl_x + 4)) $((fl_y + 4)) "$STRIP_BLUE" || fail "the flight screen closed while the altitude dialog was open"
expect_pixel "$artifacts/landing-after-box.png" $((alt_x + 4)) $((alt_y + 4)) "$STRIP_BLUE" || fail "the altitude dialog closed with the landing box"
pass "after the landing box the flight screen is still open under the altitude dialog"

click $((alt_x + 72 + 96)) $((alt_y + 24 + 9))                       # into the dialog's field
xdotool key ctrl+a
xdotool type --delay 50 5000
click $((alt_x + 192 + 37)) $((alt_y + 48 + 12))                     # "OK"
wait_for_pixel 5 "$artifacts/landing-closed.png" $((fl_x + 4)) $((fl_y + 4)) "$SKY" || fail "the flight screen did not close after the dialog"
expect_pixel "$artifacts/landing-closed.png" $((alt_x + 4)) $((alt_y + 4)) "$STRIP_BLUE" && fail "the altitude dialog is still open"
pass "the dialog closed, then the flight screen"

click $((hub_x + 8 + 56)) $((hub_y + 264 + 12))                     # "Полет": the next flight
wait_for_pixel 5 "$artifacts/landing-next.png" $((fl_x + 4)) $((fl_y + 4)) "$STRIP_BLUE" || fail "no flight screen for the next flight"
crop "$artifacts/landing-next.png" $sliders_x $sliders_y 81 185 "$artifacts/sliders-next.png"
same_image "$artifacts/sliders-first.png" "$artifacts/sliders-next.png" || fail "the next flight's sliders are not at 0"
pass "the next flight starts with both sliders at 0"

click $((fl_x + 8 + 40)) $((fl_y + 488 + 12))                       # "Выход" of the flight
wait_for_pixel 5 "$artifacts/landing-left.png" $((fl_x + 4)) $((fl_y + 4)) "$SKY" || fail "the flight screen did not close"
leave_through_hub $((hub_x + 8 + 56)) $((hub_y + 328 + 12))
