# Sourced by the tests that need an X display of their own: start_own_display FIRST LAST LOG starts Xvfb on the
# first free display number from FIRST to LAST, logging to LOG, and sets display (":N") and xvfb_pid.
start_own_display() {
    display=""
    for n in $(seq "$1" "$2"); do
        if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then display=":$n"; break; fi
    done
    Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >"$3" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 1 100); do
        [ -e "/tmp/.X11-unix/X${display#:}" ] && break
        sleep 0.1
    done
}
