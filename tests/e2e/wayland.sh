#!/usr/bin/env bash
# A Wayland session: Weston, headless, with XWayland, as a desktop session sets it up (WAYLAND_DISPLAY, DISPLAY,
# XDG_SESSION_TYPE=wayland) and with Qt's Wayland plugin installed. Without QT_QPA_PLATFORM the game's windows
# are X11 windows of XWayland; with QT_QPA_PLATFORM=wayland the game runs on Wayland itself, as asked; and in a
# session without XWayland it runs on Wayland too. Skips when Weston, XWayland or Qt's Wayland plugin is missing.
set -uo pipefail
binary=$1
artifacts=$2
source "$(dirname "$0")/lib.sh"

plugins=$(qtpaths6 --query QT_INSTALL_PLUGINS 2>/dev/null || echo /usr/lib/x86_64-linux-gnu/qt6/plugins)
for need in weston Xwayland; do
  command -v $need >/dev/null || { echo "SKIP: no $need"; exit 0; }
done
ls "$plugins"/platforms/libqwayland-*.so >/dev/null 2>&1 || { echo "SKIP: no Qt Wayland plugin (qt6-wayland)"; exit 0; }

runtime=$(mktemp -d)
chmod 700 "$runtime"
socket=skyvorn-e2e-$$
games=()
trap 'for p in "${games[@]}"; do kill $p 2>/dev/null; done; kill ${compositor:-} 2>/dev/null; rm -rf "$runtime"' EXIT

# start_weston [--xwayland]: a headless Weston on its own socket; with XWayland, $xdisplay is its X display.
start_weston() {
  local log="$artifacts/weston${1:-}.log"
  [ -n "${compositor:-}" ] && { kill $compositor; wait $compositor 2>/dev/null; }
  env -u DISPLAY XDG_RUNTIME_DIR="$runtime" weston --backend=headless-backend.so --use-pixman --width=1280 \
    --height=1024 --socket=$socket --idle-time=0 "$@" >"$log" 2>&1 &
  compositor=$!
  for _ in $(seq 50); do [ -S "$runtime/$socket" ] && break; sleep 0.1; done
  [ -S "$runtime/$socket" ] || fail "Weston did not start: $(tail -n 5 "$log")"
  xdisplay=
  if [ "${1:-}" = --xwayland ]; then
    for _ in $(seq 50); do
      xdisplay=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$log")
      [ -n "$xdisplay" ] && break
      sleep 0.1
    done
    [ -n "$xdisplay" ] || fail "Weston started no XWayland: $(tail -n 5 "$log")"
  fi
}

# run_in_session <log> <env...>: starts the game in the session with WAYLAND_DEBUG on; $pid is the game's.
run_in_session() {
  local log=$1
  shift
  env -u QT_QPA_PLATFORM -u DISPLAY XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY=$socket XDG_SESSION_TYPE=wayland \
    WAYLAND_DEBUG=client "$@" "$binary" >/dev/null 2>"$log" &
  pid=$!
  games+=($pid)
}

# wait_for_native_window <log>: waits until the game has given a Wayland window the title "Skyvorn 1.091".
wait_for_native_window() {
  for _ in $(seq 100); do
    grep -q 'xdg_toplevel@[0-9]*\.set_title("Skyvorn 1\.091")' "$1" && return 0
    kill -0 $pid 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}
plugin_loaded() { grep -q "/platforms/$1" /proc/$pid/maps; }

# 1. XWayland there, nothing asked: X11 windows of XWayland.
start_weston --xwayland
run_in_session "$artifacts/wayland-x11.log" DISPLAY=$xdisplay
export DISPLAY=$xdisplay
ids=()
for _ in $(seq 100); do
  ids=($(xdotool search --onlyvisible --pid $pid 2>/dev/null))
  [ ${#ids[@]} -ge 2 ] && break
  sleep 0.1
done
[ ${#ids[@]} -ge 2 ] || fail "the game shows no X11 windows on XWayland ($xdisplay): ${#ids[@]}"
plugin_loaded libqxcb && ! plugin_loaded libqwayland || fail "the game did not load the X11 plugin alone"
grep -q 'xdg_toplevel' "$artifacts/wayland-x11.log" && fail "the game made Wayland windows of its own"
hub=""; background=""
for id in "${ids[@]}"; do
  case "$(xdotool getwindowgeometry "$id" | sed -n 's/.*Geometry: //p')" in
    688x379) hub=$id ;;
    1280x*) background=$id ;; # maximised between Weston's panel and the screen's foot
  esac
done
[ -n "$hub" ] && [ -n "$background" ] || fail "no hub or no background among the X11 windows: $(for id in "${ids[@]}"; do xdotool getwindowgeometry "$id" | tr "\n" " "; done)"
[ "$(transient_for "$hub")" = "$background" ] || fail "the hub is not transient for the background"
pass "in a Wayland session with XWayland the game's windows are X11 windows of XWayland"
kill $pid
unset DISPLAY

# 2. The player asks for Wayland: the game runs on Wayland itself.
run_in_session "$artifacts/wayland-asked.log" DISPLAY=$xdisplay QT_QPA_PLATFORM=wayland
wait_for_native_window "$artifacts/wayland-asked.log" || fail "no Wayland window with QT_QPA_PLATFORM=wayland"
plugin_loaded libqwayland && ! plugin_loaded libqxcb || fail "QT_QPA_PLATFORM=wayland did not load the Wayland plugin alone"
pass "with QT_QPA_PLATFORM=wayland the game runs on Wayland"
kill $pid

# 3. A session without XWayland: the game still starts, on Wayland.
start_weston
run_in_session "$artifacts/wayland-only.log"
wait_for_native_window "$artifacts/wayland-only.log" || fail "no Wayland window in a session without XWayland: $(grep -v '^\[' "$artifacts/wayland-only.log" | tail -n 3)"
plugin_loaded libqwayland || fail "the Wayland plugin is not loaded"
pass "without XWayland the game runs on Wayland"
kill $pid
