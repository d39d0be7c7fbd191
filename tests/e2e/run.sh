#!/usr/bin/env bash
# End-to-end: the real game under Xvfb. Usage: run.sh <skyvorn binary> <folder for screenshots> [scenario...]
# Each scenario runs on a virtual screen of its own and is reported as it ends, with its time; the run fails
# when any scenario failed. CTest runs each scenario as a test of its own (e2e-<scenario>).
set -uo pipefail
binary=$(readlink -f "$1")
artifacts=${2:-/tmp/skyvorn-e2e}
shift 2 || true
scenarios=("$@")
[ ${#scenarios[@]} -gt 0 ] || scenarios=(scenario flight savefaults commandline dialog-landing window-manager desktop-windows wayland)
mkdir -p "$artifacts"
here=$(cd "$(dirname "$0")" && pwd)
failed=()
# -noreset: the X server stays as it is when its last client leaves. Otherwise it resets between two starts of the
# game in one scenario, and a game that connects during the reset finds no display.
for s in "${scenarios[@]}"; do
  start=$SECONDS
  echo "== $s"
  if xvfb-run -a -s '-screen 0 1280x1024x24 -noreset' bash "$here/$s.sh" "$binary" "$artifacts"; then
    echo "== $s: passed in $((SECONDS - start)) s"
  else
    echo "== $s: FAILED after $((SECONDS - start)) s"
    failed+=("$s")
  fi
done
[ ${#failed[@]} -eq 0 ] || { echo "failed: ${failed[*]}"; exit 1; }
