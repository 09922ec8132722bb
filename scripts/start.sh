#!/usr/bin/env bash
# Installs what is missing, builds and starts Kosmadel.
# Without a display it starts the program on a virtual one and saves a screenshot.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh default
program=build/app/kosmadel
# Qt wants a private runtime folder; a server session may not have one.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  XDG_RUNTIME_DIR="$(mktemp -d)"
  export XDG_RUNTIME_DIR
fi

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$program"
fi

mkdir -p screenshots
shot="$PWD/screenshots/kosmadel-main-window.png"
echo "No display found: starting Kosmadel on a virtual display (Xvfb, 1024x768)."
echo "A screenshot of the main window will be saved to $shot"
xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  "$1" & pid=$!
  sleep 5
  import -window root "$2" && echo "Screenshot saved: $2"
  echo "Kosmadel is running on the virtual display; press Ctrl+C to end it."
  wait $pid
' _ "$program" "$shot"
