#!/usr/bin/env bash
# Runs inside Xvfb (1280x1024): start the game, see the background and the centred hub, leave with "Выход".
set -uo pipefail
binary=$1
artifacts=$2
source "$(dirname "$0")/lib.sh"

start_game "$binary"

# The hub (688 x 379) is centred on the 1280 x 1024 screen.
hub_x=$(( (1280 - 688) / 2 ))
hub_y=$(( (1024 - 379) / 2 ))

wait_for_pixel 5 "$artifacts/start.png" 5 5 "$SKY" || fail "no sky-blue background within 5 s"
# Without a window manager the background still covers the whole screen.
expect_pixel "$artifacts/start.png" 1277 1021 "$SKY" || fail "the background does not reach the bottom right corner"
wait_for_pixel 5 "$artifacts/start.png" $((hub_x + 4)) $((hub_y + 4)) "$STRIP_BLUE" || fail "no hub caption strip at the centre within 5 s"
# Just outside the hub's left edge the background shows again.
expect_pixel "$artifacts/start.png" $((hub_x - 3)) $((hub_y + 4)) "$SKY" || fail "hub is not where a centred hub would be"
expect_pixel "$artifacts/start.png" $((hub_x + 688 + 2)) $((hub_y + 4)) "$SKY" || fail "hub is wider than 688 pixels"
pass "background and centred hub shown"

# "Выход" at 8, 328, 113 x 25 on the hub ends the game with exit code 0.
leave_through_hub $((hub_x + 8 + 56)) $((hub_y + 328 + 12))
