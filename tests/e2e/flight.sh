#!/usr/bin/env bash
# Runs inside Xvfb (1280x1024): a whole flight in the real game, flown with the mouse and keyboard. Buy fuel,
# set altitude and speed, start the engine, try the autopilot, land at the stopover and at the destination,
# and come back to the hub with the pay credited.
set -uo pipefail
binary=$1
artifacts=$2
source "$(dirname "$0")/lib.sh"

start_game "$binary"

hub_x=296; hub_y=322      # the hub, 688 x 379, centred
fl_x=249; fl_y=253        # the flight screen, 782 x 518, centred

wait_for_pixel 5 "$artifacts/flight-hub.png" $((hub_x + 4)) $((hub_y + 4)) "$STRIP_BLUE" || fail "no hub"
crop "$artifacts/flight-hub.png" $((hub_x + 8 + 152)) $((hub_y + 24 + 88)) 185 19 "$artifacts/money-before.png"

click $((hub_x + 8 + 56)) $((hub_y + 264 + 12))                     # "Полет"
wait_for_pixel 5 "$artifacts/flight-open.png" $((fl_x + 4)) $((fl_y + 4)) "$STRIP_BLUE" || fail "no flight screen"
play_x=$((fl_x + 8 + 40)); play_y=$((fl_y + 456 + 12))
crop "$artifacts/flight-open.png" $((fl_x + 8)) $((fl_y + 456)) 81 25 "$artifacts/play-caption.png"
click $play_x $play_y                                                # "Play"

click $((fl_x + 8 + 8 + 37)) $((fl_y + 240 + 72 + 12))               # "Заправка"
wait_for_pixel 5 "$artifacts/fuel.png" $((440 + 4)) $((469 + 4)) "$STRIP_RED" || fail "no fuel dialog"
xdotool type --delay 50 2000
click $((440 + 320 + 37)) $((469 + 24 + 12))                         # "Купить"
sleep 0.5

click $((fl_x + 184 + 40 + 8)) $((fl_y + 240 + 216 + 8))             # "=" under the altitude slider
type_into_dialog $((505 + 4)) $((473 + 4)) 10 $((505 + 192 + 37)) $((473 + 48 + 12))
click $((fl_x + 184 + 96 + 8)) $((fl_y + 240 + 216 + 8))             # "=" under the speed slider
type_into_dialog $((504 + 4)) $((472 + 4)) 100 $((504 + 192 + 37)) $((472 + 48 + 12))
click $((fl_x + 8 + 8 + 37)) $((fl_y + 240 + 16 + 12))               # "Включить"

sleep 3.5
shot "$artifacts/flight-in-the-air.png"
autopilot_x=$((fl_x + 360 + 160 + 32)); autopilot_y=$((fl_y + 232 + 40 + 12))
click $autopilot_x $autopilot_y                                      # autopilot on
sleep 0.5
shot "$artifacts/flight-autopilot.png"
click $autopilot_x $autopilot_y                                      # and off again
click $((fl_x + 184 + 40 + 8)) $((fl_y + 240 + 216 + 8))             # the altitude back to 10 m
type_into_dialog $((505 + 4)) $((473 + 4)) 10 $((505 + 192 + 37)) $((473 + 48 + 12))

# Fly on: after the stopover landing the clock stands ("Play" again) and is restarted; the landing at the
# destination opens the game's message box, which is closed with Return.
landed=0
stopovers=0
deadline=$(( $(date +%s) + 150 ))
while [ "$(date +%s)" -lt "$deadline" ]; do
  sleep 0.5
  if [ "$(title_windows)" -ge 4 ]; then
    shot "$artifacts/flight-landing.png"
    xdotool key Return
    landed=1
    break
  fi
  shot "$artifacts/flight-now.png"
  crop "$artifacts/flight-now.png" $((fl_x + 8)) $((fl_y + 456)) 81 25 "$artifacts/play-now.png"
  if same_image "$artifacts/play-now.png" "$artifacts/play-caption.png"; then
    stopovers=$((stopovers + 1)) # clock restarts
    cp "$artifacts/flight-now.png" "$artifacts/flight-stopover.png"
    click $play_x $play_y
    sleep 1 # let the click take effect before the caption is looked at again
  fi
done
[ "$landed" -eq 1 ] || fail "no landing within 150 s"
[ "$stopovers" -ge 1 ] || fail "the stopover landing did not stop the clock"
pass "flight flown and landed (clock restarted $stopovers time(s) after a stop)"

wait_for_pixel 5 "$artifacts/flight-back-on-hub.png" $((fl_x + 4)) $((fl_y + 4)) "$SKY" || fail "flight screen still open"
crop "$artifacts/flight-back-on-hub.png" $((hub_x + 8 + 152)) $((hub_y + 24 + 88)) 185 19 "$artifacts/money-after.png"
same_image "$artifacts/money-before.png" "$artifacts/money-after.png" && fail "the money did not change after the landing"
pass "back on the hub with the money changed"

leave_through_hub $((hub_x + 8 + 56)) $((hub_y + 328 + 12))
