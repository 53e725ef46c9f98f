#!/usr/bin/env bash
# A window program started where there is no display: SDL falls back to a
# driver that shows nothing, or the driver the user names in SDL_VIDEODRIVER
# has no server to start on. Either way the program must say so in one line
# and end with 1, and a later start plays. A driver the user names that does
# start (dummy) is still obeyed.
#
#   no-display.sh PROGRAM
set -u

program=$1
scratch=$(mktemp -d)
holderPid=""
cleanUp() {
    [ -n "$holderPid" ] && kill -KILL "$holderPid" 2>/dev/null && wait "$holderPid" 2>/dev/null
    rm -rf "$scratch"
}
trap cleanUp EXIT
trap "exit 1" HUP INT TERM PIPE

fail() {
    echo "FAIL: $*"
    tail -n 20 "$scratch"/*.log 2>/dev/null
    exit 1
}

# No X server, no compositor (a name no socket has), no driver named.
unset DISPLAY SDL_VIDEODRIVER
export WAYLAND_DISPLAY="voltern-no-compositor-$$"
export SDL_AUDIODRIVER=dummy
export VOLTERN_LOCK_SUFFIX=":nodisplay$$"
cd "$scratch" || fail "no scratch directory"

# Each row: a name, the driver named in SDL_VIDEODRIVER ("-": none), and
# the one line of the program's own that it must print.
cases=(
    'fallback  -        ^VOLTERN: no display to open \(SDL fell back to its "[a-z]*" video driver\)$'
    'x11       x11      ^VOLTERN: could not start the video \(SDL: .+\)$'
    'wayland   wayland  ^VOLTERN: could not start the video \(SDL: .+\)$'
)

# Runs every row; $1 names the round. A program that plays on unseen is
# ended after 30 s.
runWithoutDisplay() {
    local row name driver line status
    for row in "${cases[@]}"; do
        read -r name driver line <<<"$row"
        if [ "$driver" = "-" ]; then
            timeout -s KILL 30 "$program" >"$scratch/$1-$name.log" 2>&1
        else
            SDL_VIDEODRIVER=$driver timeout -s KILL 30 "$program" >"$scratch/$1-$name.log" 2>&1
        fi
        status=$?
        [ "$status" -ne 137 ] || fail "$1, $name: still running after 30 s with no display to show on"
        [ "$status" -eq 1 ] || fail "$1, $name: ended with status $status, not 1"
        grep -Eq "$line" "$scratch/$1-$name.log" || fail "$1, $name: no line matching $line"
        [ "$(grep -c VOLTERN "$scratch/$1-$name.log")" -eq 1 ] || fail "$1, $name: more than one line of the program's own"
    done
}
runWithoutDisplay alone

# A later start, on a driver named by the user, plays and takes the lock.
# Beside it, one without a display must not take its turn at the lock (which
# would raise the holder and end with 0), but end as before.
SDL_VIDEODRIVER=dummy "$program" >"$scratch/holder.log" 2>&1 &
holderPid=$!
# The lock is an abstract socket whose name ends in the lock suffix.
holderStarted() { grep -q "@VOLTERN:KvMutex[0-9]*${VOLTERN_LOCK_SUFFIX}\$" /proc/net/unix; }
for _ in $(seq 300); do
    holderStarted && break
    kill -0 "$holderPid" 2>/dev/null || fail "the copy on the named dummy driver ended"
    sleep 0.1
done
holderStarted || fail "waited 30 s for the copy on the named dummy driver to hold the lock"
runWithoutDisplay beside-holder
kill -0 "$holderPid" 2>/dev/null || fail "the copy on the named dummy driver ended"
kill -TERM "$holderPid"
wait "$holderPid"
status=$?
holderPid=""
[ "$status" -eq 0 ] || fail "the copy on the named dummy driver ended with status $status after SIGTERM, not 0"
echo "PASS"
