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
