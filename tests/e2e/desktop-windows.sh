#!/usr/bin/env bash
# Runs inside Xvfb (1280x1024) with Openbox: what the window manager knows of the game's windows. With the flight
# screen and its altitude dialog open, each screen is transient for the one that opened it (the hub for the
# background), the background alone stands on task bars and pagers, and every title is its layout's; a click on
# the sky or on the flight screen leaves the dialog on top and active; iconifying the hub takes the whole game
# away and activating it brings every screen back. The save and open dialogs are the hub's, titled as the game
# names them.
set -uo pipefail
binary=$1
artifacts=$2
source "$(dirname "$0")/lib.sh"

start_openbox
start_game "$binary"
trap 'kill $game 2>/dev/null; kill $wm 2>/dev/null' EXIT

hub_x=296; hub_y=322      # the hub, 688 x 379, centred
fl_x=249; fl_y=253        # the flight screen, 782 x 518, centred
dlg_x=505; dlg_y=473      # the altitude dialog, 270 x 78, centred

wait_for_pixel 5 "$artifacts/dw-hub.png" $((hub_x + 4)) $((hub_y + 4)) "$STRIP_BLUE" || fail "no hub"
click $((hub_x + 8 + 56)) $((hub_y + 264 + 12))                     # "Полет"
wait_for_pixel 5 "$artifacts/dw-flight.png" $((fl_x + 4)) $((fl_y + 4)) "$STRIP_BLUE" || fail "no flight screen"
click $((fl_x + 184 + 40 + 8)) $((fl_y + 240 + 216 + 8))             # "=" under the altitude slider
dialog=$(wait_for_window 5 "Управление высотой") || fail "no altitude dialog"

background=$(window_sized 1280x1024)
hub=$(window_sized 688x379)
flight=$(window_sized 782x518)
[ -n "$background" ] && [ -n "$hub" ] && [ -n "$flight" ] || fail "background '$background', hub '$hub', flight '$flight'"
names=([$background]=background [$hub]=hub [$flight]="flight screen" [$dialog]="altitude dialog")

# Each screen waits above the one that opened it.
[ -z "$(transient_for "$background")" ] || fail "the background is transient for $(transient_for "$background")"
for pair in "$hub $background" "$flight $hub" "$dialog $flight"; do
  set -- $pair
  [ "$(transient_for "$1")" = "$2" ] ||
    fail "the ${names[$1]} is transient for '$(transient_for "$1")', not for the ${names[$2]} ($2)"
done
pass "each screen is transient for its opener"

# One entry on task bars and pagers: the background's.
listed=()
for id in $(stacking); do
  has_state "$id" _NET_WM_STATE_SKIP_TASKBAR || listed+=("$id")
  [ "$id" = "$background" ] || has_state "$id" _NET_WM_STATE_SKIP_PAGER || fail "the ${names[$id]:-$id} is on pagers"
done
[ "${listed[*]}" = "$background" ] || fail "windows on the task bar: ${listed[*]} (the background is $background)"
[ "$(net_wm_name "$background")" = "Skyvorn 1.091" ] || fail "the task bar entry reads '$(net_wm_name "$background")'"
pass "one task bar entry, \"Skyvorn 1.091\""

for pair in "$background|Skyvorn 1.091" "$hub|Skyvorn 1.091" "$flight|Skyvorn 1.091" "$dialog|Управление высотой"; do
  id=${pair%%|*}
  [ "$(net_wm_name "$id")" = "${pair#*|}" ] || fail "the ${names[$id]} is titled '$(net_wm_name "$id")'"
done
pass "every title is its layout's"

# A click on the sky, then on the flight screen: the dialog stays on top and keeps the keyboard.
for spot in "2 2 sky" "$((fl_x + 700)) $((fl_y + 500)) flight screen"; do
  set -- $spot
  click "$1" "$2"
  sleep 0.5
  [ "$(top_window)" = "$dialog" ] || fail "after a click on the ${*:3} the ${names[$(top_window)]:-$(top_window)} is on top"
  active=$(printf '%d' "$(xprop -root _NET_ACTIVE_WINDOW | sed -n 's/.*window id # //p')")
  [ "$active" = "$dialog" ] || fail "after a click on the ${*:3} the ${names[$active]:-$active} is active"
done
shot "$artifacts/dw-clicked.png"
expect_pixel "$artifacts/dw-clicked.png" $((dlg_x + 4)) $((dlg_y + 4)) "$STRIP_BLUE" || fail "the dialog is not seen after the clicks"
pass "clicks on the sky and on the flight screen leave the dialog on top"

# Iconifying the hub takes the whole game away; activating the hub brings every screen back.
xdotool windowminimize "$hub"
for _ in $(seq 30); do [ "$(wm_state "$background")" = Iconic ] && break; sleep 0.1; done
for id in $background $hub $flight $dialog; do
  [ "$(wm_state "$id")" = Iconic ] || fail "the ${names[$id]} is $(wm_state "$id") with the hub iconified"
done
wmctrl -i -a "$hub"
for _ in $(seq 30); do [ "$(wm_state "$dialog")" = Normal ] && break; sleep 0.1; done
for id in $background $hub $flight $dialog; do
  [ "$(wm_state "$id")" = Normal ] || fail "the ${names[$id]} is $(wm_state "$id") after the hub was activated"
done
[ "$(top_window)" = "$dialog" ] || fail "after the restore the ${names[$(top_window)]:-$(top_window)} is on top"
wait_for_pixel 5 "$artifacts/dw-restored.png" $((dlg_x + 4)) $((dlg_y + 4)) "$STRIP_BLUE" || fail "the dialog is not seen after the restore"
expect_pixel "$artifacts/dw-restored.png" $((fl_x + 4)) $((fl_y + 4)) "$STRIP_BLUE" || fail "the flight screen is not seen after the restore"
pass "iconifying the hub and activating it again brings every screen back"

click $((dlg_x + 112 + 37)) $((dlg_y + 48 + 12))                   # "Cancel"
click $((fl_x + 8 + 40)) $((fl_y + 488 + 12))                       # "Выход" of the flight
wait_for_pixel 5 "$artifacts/dw-left.png" $((fl_x + 4)) $((fl_y + 4)) "$SKY" || fail "the flight screen did not close"

# The save and open dialogs: the hub's, off the task bar, titled as the game names them.
for pair in "248|296|Save File..." "248|328|Open File..."; do
  IFS='|' read -r bx by title <<<"$pair"
  click $((hub_x + bx + 52)) $((hub_y + by + 12))
  files=$(wait_for_window 5 "$title") || fail "no window titled '$title': $(for id in $(stacking); do net_wm_name "$id"; done | tr '\n' '|')"
  [ "$(transient_for "$files")" = "$hub" ] || fail "'$title' is transient for '$(transient_for "$files")'"
  has_state "$files" _NET_WM_STATE_SKIP_TASKBAR || fail "'$title' is on the task bar"
  xdotool key Escape
  for _ in $(seq 30); do [ -z "$(window_named "$title")" ] && break; sleep 0.1; done
  [ -z "$(window_named "$title")" ] || fail "'$title' did not close"
done
pass "the save and open dialogs are the hub's, titled \"Save File...\" and \"Open File...\""

leave_through_hub $((hub_x + 8 + 56)) $((hub_y + 328 + 12))
