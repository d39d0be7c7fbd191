#!/usr/bin/env bash
# End-to-end: the real game under Xvfb. Usage: run.sh <skyvorn binary> <folder for screenshots>
set -euo pipefail
binary=$(readlink -f "$1")
artifacts=${2:-/tmp/skyvorn-e2e}
mkdir -p "$artifacts"
here=$(cd "$(dirname "$0")" && pwd)
exec xvfb-run -a -s '-screen 0 1280x1024x24' bash "$here/scenario.sh" "$binary" "$artifacts"
