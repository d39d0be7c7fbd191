#!/usr/bin/env bash
# End-to-end: the real game under Xvfb. Usage: run.sh <skyvorn binary> <folder for screenshots> [scenario...]
set -euo pipefail
binary=$(readlink -f "$1")
artifacts=${2:-/tmp/skyvorn-e2e}
shift 2 || true
scenarios=("$@")
[ ${#scenarios[@]} -gt 0 ] || scenarios=(scenario flight savefaults commandline dialog-landing window-manager desktop-windows wayland)
mkdir -p "$artifacts"
here=$(cd "$(dirname "$0")" && pwd)
for s in "${scenarios[@]}"; do
  echo "== $s"
  xvfb-run -a -s '-screen 0 1280x1024x24' bash "$here/$s.sh" "$binary" "$artifacts"
done
