# Shared by the smoke tests: the real program on a virtual 1024x768 display.
# A test script sources this file and defines `on_display`, which runs with $program set.

# Starts the program and waits until its main window covers the screen. Sets $pid and $window.
start_program() {
  "$program" &
  pid=$!
  window=""
  # The splash stays a little over one second; give the main window time to appear.
  for _ in $(seq 1 50); do
    sleep 0.2
    window=$(xwininfo -root -tree 2>/dev/null | awk '/ 1024x768\+0\+0 /{print $1; exit}')
    [ -n "$window" ] && break
  done
  if [ -z "$window" ]; then
    echo "the main window did not appear"
    kill "$pid" 2>/dev/null
    return 1
  fi
  if ! kill -0 "$pid" 2>/dev/null; then
    echo "the program ended too early"
    return 1
  fi
  sleep 0.5
}

# Waits up to ten seconds for the program to end and expects exit code 0. $1 says what
# should have ended it.
expect_exit_code_zero() {
  for _ in $(seq 1 50); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.2
  done
  if kill -0 "$pid" 2>/dev/null; then
    echo "$1 did not end the program"
    kill -9 "$pid"
    return 1
  fi
  wait "$pid"
  status=$?
  echo "exit code $status"
  return $status
}

# Run by the test script as its last line: itself again on a fresh virtual display.
run_on_virtual_display() {
  if [ "${1:-}" = "--on-display" ]; then
    program="$2"
    shift 2
    on_display "$@"
    exit $?
  fi
  unset QT_QPA_PLATFORM
  exec xvfb-run -a -s "-screen 0 1024x768x24" bash "$script" --on-display "$@"
}
