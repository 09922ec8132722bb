#!/usr/bin/env bash
# Starts the real program on a virtual 1024x768 display, checks that the main window comes up
# as large as the screen after the splash, presses "QUIT" and expects exit code 0.
set -u
script="$0"
. "$(dirname "$0")/common.sh"

on_display() {
  start_program || return 1
  # "QUIT" stands in the first frame, below the menu bar, at the left.
  xdotool mousemove 68 82 click 1
  expect_exit_code_zero "QUIT"
}

run_on_virtual_display "$@"
