#!/usr/bin/env bash
# Saved games on real disks, each scenario on a file system of its own on a loop device:
#   - a power cut: ext4 mounted with a long commit interval; the disk image is copied the moment a save returns,
#     its journal replayed by e2fsck and mounted: the new career must be there, for a first save and for a save
#     over an earlier one;
#   - a kill: the save and the load killed (SIGKILL, by strace) at each system call they make, on ext4 and on
#     exFAT through FUSE: the saved game is the whole old or the whole new career, no temporary folder holds
#     anything, and after one more save the folder holds the saved game alone;
#   - an immutable folder on ext4 holding a writable saved game: the save writes it in place.
# Mounting needs root: without it, or without the tools, the scenarios say so and are skipped (exit 77).
set -uo pipefail
probe=$1

skip() {
  echo "SKIP: $*"
  exit 77
}
[ "$(id -u)" -eq 0 ] || skip "mounting disk images needs root"
for tool in strace mkfs.ext4 e2fsck chattr losetup; do
  command -v "$tool" >/dev/null || skip "$tool is not installed"
done

work=$(mktemp -d /tmp/disk-scenarios.XXXXXX)
devices=()
cleanup() {
  for m in $(findmnt -rn -o TARGET | grep "^$work/" | sort -r); do umount -l "$m" 2>/dev/null; done
  for d in "${devices[@]}"; do losetup -d "$d" 2>/dev/null; done
  rm -rf "$work"
}
trap cleanup EXIT

# The temporary folder the commands are given; it must stay empty. Nor may anything of theirs turn up in /tmp.
export TMPDIR=$work/tmp
mkdir -p "$TMPDIR"
tmp_listing() { find /tmp -maxdepth 1 -name '*skyvorn-*.tmp' | sort; }
tmp_before=$(tmp_listing)

failures=0
checks=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# career TAG: the values "saveprobe save PATH TAG" saves, one a line.
career() { for i in $(seq 12); do echo "$1 $i"; done; }

# mount_disk KIND NAME [OPTIONS]: a new 16 MiB file system of KIND (ext4 or exfat) mounted at $work/NAME.
mount_disk() {
  local image=$work/$2.img mountpoint=$work/$2
  mkdir -p "$mountpoint"
  truncate -s 16M "$image"
  case $1 in
  ext4)
    mkfs.ext4 -q -F "$image" && mount -o "loop${3:+,$3}" "$image" "$mountpoint"
    ;;
  exfat)
    local device
    mkfs.exfat "$image" >/dev/null && device=$(losetup -f --show "$image") || return 1
    devices+=("$device")
    mount.exfat-fuse "$device" "$mountpoint" >/dev/null 2>&1
    ;;
  esac
}

# A power cut the moment the save returns: the image as it stands then, its journal replayed, must hold the new
# career. Over an earlier save, that one is first made to reach the disk.
power_cut() {
  local over=$1 disk=$work/power failed=$failures
  mount_disk ext4 power commit=60 || { fail "power cut: cannot mount ext4"; return; }
  mkdir "$disk/games"
  if [ "$over" = over ]; then
    "$probe" save "$disk/games/career.vkn" old || fail "power cut: the earlier save failed"
    sync -f "$disk"
  fi
  "$probe" save "$disk/games/career.vkn" new || fail "power cut: the save failed"
  cp --sparse=always "$work/power.img" "$work/cut.img"
  umount "$disk"
  e2fsck -fy "$work/cut.img" >"$work/e2fsck.log" 2>&1
  [ $? -le 1 ] || fail "power cut: e2fsck found the disk damaged: $(cat "$work/e2fsck.log")"
  mkdir -p "$work/cut"
  mount -o loop,ro "$work/cut.img" "$work/cut" || { fail "power cut: cannot mount the image after the cut"; return; }
  local loaded
  loaded=$("$probe" load "$work/cut/games/career.vkn" 2>&1)
  [ "$loaded" = "$(career new)" ] || fail "power cut ($over): after the cut the saved game holds: $loaded"
  [ "$(ls -A "$work/cut/games")" = career.vkn ] || fail "power cut ($over): the folder holds $(ls -A "$work/cut/games")"
  umount "$work/cut"
  rm -f "$work/power.img" "$work/cut.img"
  checks=$((checks + 1))
  [ $failures -eq $failed ] && echo "power cut on ext4 (commit=60), $over: the new career survives"
}

# The system calls between the probe's two getppid() calls in a trace, each as "NAME COUNT": the call's name
# and how many calls of that name the process had made by then, the one itself included.
calls_of_command() {
  awk '{ name = $1; sub(/\(.*/, "", name); seen[name]++ }
       name == "getppid" { inside = !inside; next }
       inside { print name, seen[name] }' "$1"
}

# kill_each KIND: the save and the load killed at each of their system calls on a file system of KIND.
kill_each() {
  local kind=$1 games=$work/$1/games
  mount_disk "$kind" "$kind" || { fail "$kind: cannot mount"; return; }
  mkdir "$games"
  local path=$games/career.vkn
  "$probe" save "$path" new && cp "$path" "$work/new.bytes"
  "$probe" save "$path" old && cp "$path" "$work/old.bytes" || { fail "$kind: cannot save"; return; }
  strace -qq -o "$work/save.trace" "$probe" save "$path" new
  "$probe" save "$path" old
  strace -qq -o "$work/load.trace" "$probe" load "$path" >/dev/null
  local command name count status left arguments
  for command in save load; do
    arguments=("$command" "$path")
    [ $command = save ] && arguments+=(new)
    while read -r name count; do
      # In a shell of its own, whose word of the kill goes nowhere.
      (strace -qq -o /dev/null -e trace="$name" -e inject="$name:signal=SIGKILL:when=$count" \
        "$probe" "${arguments[@]}" >/dev/null 2>&1 </dev/null; exit $?) 2>/dev/null
      status=$?
      [ $status -eq 137 ] || fail "$kind $command: not killed at $name #$count (exit $status)"
      if cmp -s "$path" "$work/old.bytes"; then
        left=old
      elif [ $command = save ] && cmp -s "$path" "$work/new.bytes"; then
        left=new
      else
        left=torn
        fail "$kind $command killed at $name #$count: the saved game is neither the old nor the new career"
      fi
      [ -z "$(ls -A "$TMPDIR")" ] || fail "$kind $command killed at $name #$count: left $(ls -A "$TMPDIR") in TMPDIR"
      [ "$(tmp_listing)" = "$tmp_before" ] || fail "$kind $command killed at $name #$count: left a file in /tmp"
      echo "$kind $command killed at $name #$count: the saved game is the $left career; the folder holds" \
        "$(ls -A "$games" | tr '\n' ' ')"
      "$probe" save "$path" old || fail "$kind: the save after a kill at $name #$count failed"
      [ "$(ls -A "$games")" = career.vkn ] ||
        fail "$kind: after one more save the folder still holds $(ls -A "$games" | tr '\n' ' ')"
      checks=$((checks + 1))
    done < <(calls_of_command "$work/$command.trace")
  done
  umount "$work/$kind"
}

# A folder that takes no new name: the save writes into the saved game itself, which keeps its inode.
immutable_folder() {
  local games=$work/immutable/games failed=$failures
  mount_disk ext4 immutable || { fail "immutable folder: cannot mount ext4"; return; }
  mkdir "$games"
  "$probe" save "$games/career.vkn" old || fail "immutable folder: the earlier save failed"
  local inode
  inode=$(stat -c %i "$games/career.vkn")
  chattr +i "$games"
  "$probe" save "$games/career.vkn" new || fail "immutable folder: the save failed"
  [ "$("$probe" load "$games/career.vkn")" = "$(career new)" ] || fail "immutable folder: the new career is not there"
  [ "$(stat -c %i "$games/career.vkn")" = "$inode" ] || fail "immutable folder: the saved game is another file"
  [ "$(ls -A "$games")" = career.vkn ] || fail "immutable folder: the folder holds $(ls -A "$games")"
  chattr -i "$games"
  umount "$work/immutable"
  checks=$((checks + 1))
  [ $failures -eq $failed ] && echo "immutable folder on ext4: the save wrote the saved game in place"
}

power_cut first
power_cut over
immutable_folder
kill_each ext4
if command -v mount.exfat-fuse >/dev/null && command -v mkfs.exfat >/dev/null && [ -e /dev/fuse ]; then
  kill_each exfat
else
  echo "SKIP: exFAT through FUSE (exfat-fuse, exfatprogs and /dev/fuse needed)"
fi

echo "disk scenarios: $checks checked, $failures failed"
[ $failures -eq 0 ] && [ $checks -gt 0 ]
