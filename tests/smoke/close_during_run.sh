#!/usr/bin/env bash
# Starts an Earth-Moon run in the real program on a virtual display, then asks the main window
# to close with the message a window manager sends on Alt+F4 (WM_DELETE_WINDOW): the program
# must end at once with exit code 0.
#   close_during_run.sh PROGRAM CLOSE-REQUEST-TOOL
set -u
script="$0"
. "$(dirname "$0")/common.sh"

# Processor time the program has used, in clock ticks.
cpu_ticks() {
  awk '{print $14 + $15}' "/proc/$pid/stat"
}

on_display() {
  local close_request="$1"
  start_program || return 1
  # "Earth-Moon" in the menu bar, then "RUN" above "QUIT".
  xdotool mousemove 276 10 click 1
  sleep 0.3
  xdotool mousemove 68 59 click 1
  # A run computes without pause: the program now keeps a processor busy.
  local before after
  before=$(cpu_ticks)
  sleep 1
  after=$(cpu_ticks)
  if [ $((after - before)) -lt 30 ]; then
    echo "no run started (only $((after - before)) ticks in one second)"
    kill -9 "$pid"
    return 1
  fi
  "$close_request" "$window" || { echo "the close request was not sent"; kill -9 "$pid"; return 1; }
  expect_exit_code_zero "The close request"
}

run_on_virtual_display "$@"
