#!/usr/bin/env bash
# Runs inside Xvfb (1280x1024): saved games against a real file system in the real game. A career saved to a
# small file system that then fills up: the next save over it reports "Cannot create file" and the earlier
# save stays byte for byte. A link to /dev/zero and a pipe without a writer chosen in the load dialog are
# refused at once with "Cannot open file", and the game answers on.
set -uo pipefail
binary=$1
artifacts=$2
source "$(dirname "$0")/lib.sh"

work=$(mktemp -d)
disk="$work/disk"
mkdir -p "$disk"
if ! mount -t tmpfs -o size=64k skyvorn-e2e "$disk" 2>/dev/null; then
  echo "SKIP: cannot mount a small tmpfs here (the scenario needs root)"
  rm -rf "$work"
  exit 0
fi
cleanup() {
  kill "${game:-}" 2>/dev/null
  umount -l "$disk" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
ln -s /dev/zero "$work/career.vkn"
mkfifo "$work/pipe.vkn"

unset QT_QPA_PLATFORM
"$binary" &
game=$!

hub_x=296; hub_y=322
save_x=$((hub_x + 248 + 52)); save_y=$((hub_y + 296 + 12))   # "Сохранить игру"
load_x=$((hub_x + 248 + 52)); load_y=$((hub_y + 328 + 12))   # "Загрузить игру"
wait_for_pixel 5 "$artifacts/savefaults-hub.png" $((hub_x + 4)) $((hub_y + 4)) "$STRIP_BLUE" || fail "no hub"

# wait_window <title> <seconds>: waits until a visible window has this title.
wait_window() {
  for _ in $(seq $(( $2 * 10 ))); do
    xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  return 1
}
# choose <button x> <button y> <dialog title> <path>: presses a hub button and types the path into its dialog.
choose() {
  click "$1" "$2"
  wait_window "$3" 5 || fail "no \"$3\" dialog"
  sleep 0.3
  xdotool type --delay 20 "$4"
  sleep 0.2
  xdotool key Return
  # Return may first close the list of the name's completions; then once more.
  sleep 0.3
  if xdotool search --onlyvisible --name "^$3\$" >/dev/null 2>&1; then xdotool key Return; fi
}
# expect_error_box <what>: an error box over the hub (a third window with the game's title), closed with Return.
expect_error_box() {
  for _ in $(seq 50); do
    [ "$(title_windows)" -ge 3 ] && break
    sleep 0.1
  done
  [ "$(title_windows)" -ge 3 ] || fail "no error box after $1"
  shot "$artifacts/savefaults-$2.png"
  xdotool key Return
  for _ in $(seq 50); do [ "$(title_windows)" -lt 3 ] && break; sleep 0.1; done
  pass "error box after $1"
}

choose $save_x $save_y "Save File..." "$disk/career.vkn"
for _ in $(seq 50); do [ -s "$disk/career.vkn" ] && break; sleep 0.1; done
[ "$(stat -c %s "$disk/career.vkn" 2>/dev/null)" = 154 ] || fail "the first save did not write 154 bytes"
cp "$disk/career.vkn" "$work/earlier.vkn"
pass "career saved on the small file system"

dd if=/dev/zero of="$disk/filler" bs=4k 2>/dev/null
before=$(ls -A "$disk")
choose $save_x $save_y "Save File..." "$disk/career.vkn"
expect_error_box "a save on a full disk" full-disk
cmp -s "$disk/career.vkn" "$work/earlier.vkn" || fail "the earlier save changed"
[ "$(ls -A "$disk")" = "$before" ] || fail "files left beside the save: $(ls -A "$disk")"
pass "the earlier save is intact, nothing beside it"

choose $load_x $load_y "Open File..." "$work/career.vkn"
expect_error_box "loading a link to /dev/zero" device

choose $load_x $load_y "Open File..." "$work/pipe.vkn"
expect_error_box "loading a pipe without a writer" pipe
[ -p "$work/pipe.vkn" ] || fail "the pipe was replaced"

wait_for_pixel 5 "$artifacts/savefaults-after.png" $((hub_x + 4)) $((hub_y + 4)) "$STRIP_BLUE" || fail "hub gone"
leave_through_hub $((hub_x + 8 + 56)) $((hub_y + 328 + 12))
cleanup
