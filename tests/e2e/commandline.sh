#!/usr/bin/env bash
# Runs inside Xvfb (1280x1024): the real game's command line. --help and --version print and end without a
# display, an unknown option is refused on standard error, and "skyvorn FILE" shows the hub with the saved game
# loaded (an Ил-86 career from a file whose name has Cyrillic letters and a space) or, for a file that is not
# there, with the error box over the unchanged hub.
set -uo pipefail
binary=$1
artifacts=$2
source "$(dirname "$0")/lib.sh"

[ "$(DISPLAY= "$binary" --version)" = "skyvorn 1.091" ] || fail "--version"
DISPLAY= "$binary" --help | grep -q '^Usage: skyvorn \[options\] \[FILE\]$' || fail "--help"
err=$(DISPLAY= "$binary" --bogus 2>&1 >/dev/null)
code=$?
[ $code -ne 0 ] && grep -q "Unknown option 'bogus'" <<<"$err" || fail "an unknown option gave exit code $code and '$err'"
pass "--version, --help and an unknown option"

work=$(mktemp -d)
trap 'kill ${game:-} 2>/dev/null; rm -rf "$work"' EXIT
saved="$work/Мои игры 1.vkn"
printf '%s\r\n' "Москва" 7 "Ил-86" 123456 "Сочи" 1500 300 "Ил-86" 350 20000 3000 120000 |
  iconv -f UTF-8 -t CP1251 | base64 -w 60 | sed 's/$/\r/' >"$saved"

hub_x=296; hub_y=322
picture() { crop "$1" $((hub_x + 360 + 8)) $((hub_y + 24 + 16)) 305 209 "$2"; }
airport() { crop "$1" $((hub_x + 8 + 152)) $((hub_y + 24 + 16)) 185 19 "$2"; }

# The hub of a new career, for comparison.
start_game "$binary"
wait_for_pixel 5 "$artifacts/cli-new.png" $((hub_x + 4)) $((hub_y + 4)) "$STRIP_BLUE" || fail "no hub"
sleep 0.5; shot "$artifacts/cli-new.png"
picture "$artifacts/cli-new.png" "$work/picture-new.png"
airport "$artifacts/cli-new.png" "$work/airport-new.png"
leave_through_hub $((hub_x + 8 + 56)) $((hub_y + 328 + 12))

unset QT_QPA_PLATFORM
"$binary" "$saved" &
game=$!
wait_for_pixel 5 "$artifacts/cli-loaded.png" $((hub_x + 4)) $((hub_y + 4)) "$STRIP_BLUE" || fail "no hub with a FILE"
sleep 0.5; shot "$artifacts/cli-loaded.png"
[ "$(title_windows)" -eq 2 ] || fail "a box over the hub after loading a good file"
picture "$artifacts/cli-loaded.png" "$work/picture-loaded.png"
airport "$artifacts/cli-loaded.png" "$work/airport-loaded.png"
same_image "$work/picture-new.png" "$work/picture-loaded.png" && fail "the hub still shows the Ту-154"
same_image "$work/airport-new.png" "$work/airport-loaded.png" && fail "the airport field did not change"
pass "the saved game named on the command line is loaded: picture and airport changed"
leave_through_hub $((hub_x + 8 + 56)) $((hub_y + 328 + 12))

"$binary" "$work/нет такого.vkn" &
game=$!
for _ in $(seq 50); do [ "$(title_windows)" -ge 3 ] && break; sleep 0.1; done
[ "$(title_windows)" -ge 3 ] || fail "no error box for a file that is not there"
shot "$artifacts/cli-missing.png"
airport "$artifacts/cli-missing.png" "$work/airport-missing.png"
same_image "$work/airport-new.png" "$work/airport-missing.png" || fail "the career changed after a bad FILE"
xdotool key Return
pass "a FILE that is not there: the error box over the unchanged hub"
leave_through_hub $((hub_x + 8 + 56)) $((hub_y + 328 + 12))
