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

# Without a display: one line on standard error saying so, nothing on standard output, exit status 1 (not
# Qt's abort), whether DISPLAY is unset or names a display where no X server listens.
for display in unset :7391; do
  if [ $display = unset ]; then
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$binary" >"$work/out" 2>"$work/err"
  else
    env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=$display "$binary" >"$work/out" 2>"$work/err"
  fi
  code=$?
  [ $code -eq 1 ] || fail "no display ($display): exit status $code, stderr: $(cat "$work/err")"
  [ ! -s "$work/out" ] || fail "no display ($display): something on standard output: $(cat "$work/out")"
  [ "$(wc -l <"$work/err")" -eq 1 ] && grep -q '^skyvorn: no display could be opened' "$work/err" ||
    fail "no display ($display): standard error is not the one line: $(cat "$work/err")"
done
pass "without a display: one line on standard error and exit status 1"

# The game's faces: without Tahoma and Fixedsys (no Wine fonts in the data folders, fontconfig not knowing
# them) standard error names the stand-ins; Wine's copies are found in any data folder, and a face fontconfig
# knows is taken from fontconfig wherever it lies.
font_lines() { grep '^skyvorn: no .* face found' "$work/err" || true; }
start_with_fonts() { # <XDG_DATA_DIRS> [FONTCONFIG_FILE]: plays to the hub, leaves, keeps standard error
  local settings=(XDG_DATA_DIRS="$1" XDG_DATA_HOME="$work/nowhere")
  [ $# -lt 2 ] || settings+=(FONTCONFIG_FILE="$2")
  env "${settings[@]}" "$binary" 2>"$work/err" &
  game=$!
  wait_for_pixel 5 "$artifacts/cli-fonts.png" $((hub_x + 4)) $((hub_y + 4)) "$STRIP_BLUE" || fail "no hub ($1)"
  leave_through_hub $((hub_x + 8 + 56)) $((hub_y + 328 + 12)) >/dev/null
}
wine=$(dirname "$(readlink -f /usr/share/wine/fonts/tahoma.ttf)")
[ -f "$wine/fixedsys.ttf" ] || fail "the test needs fonts-wine's tahoma.ttf and fixedsys.ttf"

start_with_fonts "$work/nowhere"
expected="skyvorn: no Tahoma face found (package fonts-wine); the screens fall back to DejaVu Sans
skyvorn: no Fixedsys face found (package fonts-wine); the caption strips fall back to DejaVu Sans Mono"
[ "$(font_lines)" = "$expected" ] || fail "without the Wine fonts standard error says: $(cat "$work/err")"

mkdir -p "$work/data/wine/fonts"
cp "$wine"/tahoma*.ttf "$wine/fixedsys.ttf" "$work/data/wine/fonts/"
start_with_fonts "$work/elsewhere:$work/data"
[ -z "$(font_lines)" ] || fail "Wine's fonts in another data folder were not found: $(font_lines)"

mkdir -p "$work/fonts"
cp "$wine/tahoma.ttf" "$work/fonts/"
cat >"$work/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig><include>/etc/fonts/fonts.conf</include><dir>$work/fonts</dir><cachedir>$work/cache</cachedir></fontconfig>
CONF
start_with_fonts "$work/nowhere" "$work/fonts.conf"
[ "$(font_lines)" = "$(sed -n 2p <<<"$expected")" ] ||
  fail "Tahoma among fontconfig's fonts was not taken from there: $(font_lines)"
pass "missing faces are named with their stand-ins; Wine's fonts found in any data folder and through fontconfig"
rm -rf "$work"
