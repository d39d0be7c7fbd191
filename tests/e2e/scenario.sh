#!/usr/bin/env bash
# Runs inside Xvfb (1280x1024): start the game, see the background and the centred hub, leave with "Выход".
set -uo pipefail
binary=$1
artifacts=$2
source "$(dirname "$0")/lib.sh"

unset QT_QPA_PLATFORM
"$binary" &
game=$!
trap 'kill $game 2>/dev/null' EXIT

# The hub (688 x 379) is centred on the 1280 x 1024 screen.
hub_x=$(( (1280 - 688) / 2 ))
hub_y=$(( (1024 - 379) / 2 ))

wait_for_pixel 5 "$artifacts/start.png" 5 5 "$SKY" || fail "no sky-blue background within 5 s"
wait_for_pixel 5 "$artifacts/start.png" $((hub_x + 4)) $((hub_y + 4)) "$STRIP_BLUE" || fail "no hub caption strip at the centre within 5 s"
# Just outside the hub's left edge the background shows again.
expect_pixel "$artifacts/start.png" $((hub_x - 3)) $((hub_y + 4)) "$SKY" || fail "hub is not where a centred hub would be"
expect_pixel "$artifacts/start.png" $((hub_x + 688 + 2)) $((hub_y + 4)) "$SKY" || fail "hub is wider than 688 pixels"
pass "background and centred hub shown"

# "Выход" at 8, 328, 113 x 25 on the hub ends the game with exit code 0.
click $((hub_x + 8 + 56)) $((hub_y + 328 + 12))
for _ in $(seq 50); do
  kill -0 $game 2>/dev/null || break
  sleep 0.1
done
if kill -0 $game 2>/dev/null; then
  fail "the game did not end after \"Выход\""
fi
wait $game
code=$?
trap - EXIT
[ "$code" -eq 0 ] || fail "exit code $code after \"Выход\""
pass "\"Выход\" ended the game with exit code 0"
