# Helpers of the end-to-end scenarios: screenshots, pixel checks and clicks.
SKY="166,202,240"
STRIP_BLUE="0,0,255"
STRIP_RED="255,0,0"

pass() { echo "PASS: $*"; }
fail() { echo "FAIL: $*" >&2; exit 1; }

shot() { import -window root "$1" 2>/dev/null; }

# pixel <png> <x> <y>: "r,g,b"
pixel() {
  convert "$1" -format '%[fx:int(255*p{'"$2"','"$3"'}.r)],%[fx:int(255*p{'"$2"','"$3"'}.g)],%[fx:int(255*p{'"$2"','"$3"'}.b)]' info: 2>/dev/null
}

expect_pixel() { [ "$(pixel "$1" "$2" "$3")" = "$4" ]; }

# wait_for_pixel <seconds> <png> <x> <y> <r,g,b>: takes screenshots until the pixel has the colour.
wait_for_pixel() {
  local deadline=$(( $(date +%s%N) + $1 * 1000000000 ))
  while [ "$(date +%s%N)" -lt "$deadline" ]; do
    shot "$2"
    expect_pixel "$2" "$3" "$4" "$5" && return 0
    sleep 0.2
  done
  echo "pixel at $3,$4 is $(pixel "$2" "$3" "$4"), wanted $5" >&2
  return 1
}

click() {
  xdotool mousemove "$1" "$2" sleep 0.1 click 1
}

# crop <png> <x> <y> <w> <h> <out>: a region of a screenshot, for comparing what a control shows.
crop() { convert "$1" -crop "$4x$5+$2+$3" +repage "$6" 2>/dev/null; }
same_image() { [ "$(compare -metric AE "$1" "$2" null: 2>&1)" = "0" ]; }

# Visible top-level windows titled with the application title (background, hub, flight screen, boxes).
title_windows() { xdotool search --onlyvisible --name '^Skyvorn 1\.091$' 2>/dev/null | wc -l; }

# type_into_dialog <strip x> <strip y> <text> <ok x> <ok y>: waits for a dialog's caption strip, types a value
# over the selected field text and presses OK.
type_into_dialog() {
  wait_for_pixel 5 "$artifacts/dialog.png" "$1" "$2" "$STRIP_BLUE" || fail "dialog did not open"
  xdotool type --delay 50 "$3"
  click "$4" "$5"
  sleep 0.3
}

# start_game <binary>: starts the real game on this display; $game holds its process id.
start_game() {
  unset QT_QPA_PLATFORM
  "$1" &
  game=$!
  trap 'kill $game 2>/dev/null' EXIT
}

# leave_through_hub <x> <y>: clicks the hub's "Выход" at x, y and expects the game to end with exit code 0.
leave_through_hub() {
  click "$1" "$2"
  for _ in $(seq 50); do kill -0 $game 2>/dev/null || break; sleep 0.1; done
  kill -0 $game 2>/dev/null && fail "the game did not end after \"Выход\""
  wait $game
  local code=$?
  trap - EXIT
  [ "$code" -eq 0 ] || fail "exit code $code after \"Выход\""
  pass "\"Выход\" ended the game with exit code 0"
}

# start_openbox: starts Openbox on this display and waits until it manages windows; $wm holds its process id.
start_openbox() {
  openbox --sm-disable >/dev/null 2>&1 &
  wm=$!
  for _ in $(seq 50); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    sleep 0.1
  done
  fail "Openbox did not start"
}

# The windows the window manager manages, bottom to top, as decimal ids.
stacking() {
  xprop -root _NET_CLIENT_LIST_STACKING | sed -n 's/.*# //p' | tr ',' '\n' | while read -r id; do
    [ -n "$id" ] && printf '%d\n' "$id"
  done
}

# window_sized <w>x<h>: the managed window of that size (decimal id), or nothing.
window_sized() {
  for id in $(stacking); do
    xdotool getwindowgeometry "$id" 2>/dev/null | grep -q "Geometry: $1\$" && { echo "$id"; return; }
  done
}

# window_named <title>: the managed window of exactly that title (decimal id), or nothing.
window_named() {
  for id in $(stacking); do
    [ "$(net_wm_name "$id")" = "$1" ] && { echo "$id"; return; }
  done
}

# wait_for_window <seconds> <title>: the window's decimal id once the window manager has it.
wait_for_window() {
  local deadline=$(( $(date +%s%N) + $1 * 1000000000 )) id
  while [ "$(date +%s%N)" -lt "$deadline" ]; do
    id=$(window_named "$2")
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}

net_wm_name() { xprop -id "$1" _NET_WM_NAME 2>/dev/null | sed -n 's/^_NET_WM_NAME(UTF8_STRING) = "\(.*\)"$/\1/p'; }

# transient_for <id>: the decimal id of the window it is transient for, or nothing.
transient_for() {
  local t
  t=$(xprop -id "$1" WM_TRANSIENT_FOR 2>/dev/null | sed -n 's/.*window id # //p')
  [ -n "$t" ] && printf '%d\n' "$t"
}

has_state() { xprop -id "$1" _NET_WM_STATE 2>/dev/null | grep -q "$2"; }
wm_state() { xprop -id "$1" WM_STATE 2>/dev/null | sed -n 's/.*window state: //p'; }
top_window() { stacking | tail -n 1; }
