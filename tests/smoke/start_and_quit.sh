#!/usr/bin/env bash
# Starts the real program on a virtual 1024x768 display, checks that the main window comes up
# as large as the screen after the splash, presses "QUIT" and expects exit code 0.
set -u

inner() {
  "$program" &
  pid=$!
  # The splash stays a little over one second; give the main window time to appear.
  for _ in $(seq 1 50); do
    sleep 0.2
    if xwininfo -root -tree 2>/dev/null | grep -q '1024x768+0+0'; then
      break
    fi
  done
  if ! xwininfo -root -tree | grep -q '1024x768+0+0'; then
    echo "the main window did not appear"
    kill "$pid" 2>/dev/null
    return 1
  fi
  if ! kill -0 "$pid" 2>/dev/null; then
    echo "the program ended before QUIT"
    return 1
  fi
  sleep 0.5
  # "QUIT" stands in the first frame, below the menu bar, at the left.
  xdotool mousemove 68 82 click 1
  for _ in $(seq 1 50); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.2
  done
  if kill -0 "$pid" 2>/dev/null; then
    echo "QUIT did not end the program"
    kill -9 "$pid"
    return 1
  fi
  wait "$pid"
  status=$?
  echo "exit code $status"
  return $status
}

if [ "${1:-}" = "--on-display" ]; then
  program="$2"
  inner
  exit $?
fi
unset QT_QPA_PLATFORM
exec xvfb-run -a -s "-screen 0 1024x768x24" bash "$0" --on-display "$1"
