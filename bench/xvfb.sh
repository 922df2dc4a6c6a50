# Shared by the X11 measurement scripts (sourced, not run): starts an X server of their own.
# Xvfb picks a free display number itself and writes it to -displayfd once it accepts clients,
# so no number is guessed and no fixed wait is needed. The file it writes to is created
# before Xvfb starts, so that it is never read before it exists.
# usage: start_xvfb FOLDER LABEL; sets display and server, or prints why LABEL is skipped and
# returns 1. The caller ends the server (kill "$server").
start_xvfb() {
  : > "$1/display"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3> "$1/display" > /dev/null 2>&1 &
  server=$!
  tries=0
  while [ "$(wc -l < "$1/display")" -lt 1 ]; do
    tries=$((tries + 1))
    if [ "$tries" -gt 100 ] || ! kill -0 "$server" 2> /dev/null; then
      echo "$2: skipped, Xvfb did not start within 10 s"
      return 1
    fi
    sleep 0.1
  done
  display=:$(head -n 1 "$1/display")
}
