#!/usr/bin/env bash
# One run of a real window program on its own X server (Xvfb) with a window
# manager (openbox), driven as a player would through xdotool.
#
#   window-case.sh PROGRAM PROBE CASE
#
#   escape    the start screen shows, O starts a game, Esc ends it: status 0
#   second    a second instance ends at once with 0 and the first plays on
#   close     the window manager's close button ends the game: status 0
#   term      SIGTERM (the session ending) ends the game: status 0
#   xkill     the X server dies under a running game: status 1, no abort
#   destroy   the window is destroyed from outside: status 1, no abort
#
# Under a window manager that takes every map request and grants none (the
# probe's "swallow"), the window is never mapped; start-up must go on:
#
#   unmapped-escape  Esc sent to the unmapped window ends the game: status 0
#   unmapped-term    SIGTERM as the map is asked ends the program: status 0
#   unmapped-int     SIGINT likewise (Ctrl+C in a terminal): status 0
#
# PROBE is tests/window/window-manager-probe.cpp built. The program runs from
# a scratch directory, so it must find its assets beside itself. Every wait
# is a bounded poll that names what it waited for; everything started is
# ended.
set -u

program=$1
probe=$2
case=$3
scratch=$(mktemp -d)
xvfbPid=""
wmPid=""
gamePid=""
secondPid=""

cleanUp() {
    for pid in $secondPid $gamePid $wmPid $xvfbPid; do
        kill -KILL "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
    done
    rm -rf "$scratch"
}
trap cleanUp EXIT
trap "exit 1" HUP INT TERM PIPE

fail() {
    echo "FAIL ($case) after ${SECONDS} s: $*"
    for log in "$scratch"/*.log; do
        [ -s "$log" ] && { echo "--- $(basename "$log")"; tail -n 40 "$log"; }
    done
    exit 1
}

# Polls a command every 0.1 s until it succeeds; after $1 seconds the case
# fails, naming what it waited for ($2). How long each wait took is logged,
# so a slow step shows before it becomes a failure.
waitFor() {
    local limit=$1 what=$2
    shift 2
    local start=$EPOCHREALTIME
    local deadline=$((SECONDS + limit))
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || fail "waited ${limit} s for ${what}"
        sleep 0.1
    done
    echo "waited $(awk -v start="$start" -v end="$EPOCHREALTIME" 'BEGIN { printf "%.1f", end - start }') s for ${what}"
}

# Every X client the case runs is bounded too: one stuck on a window that
# went away would otherwise outlast every wait (10 s, then SIGKILL).
x() { timeout -s KILL 10 "$@"; }

# A key held for a few frames, as a player presses it.
press() {
    x xdotool keydown "$1" && sleep 0.15 && x xdotool keyup "$1"
}

# A child that ended but is not yet waited for counts as ended.
isRunning() {
    local state
    state=$(awk '{ print $3 }' "/proc/$1/stat" 2>/dev/null) && [ -n "$state" ] && [ "$state" != Z ]
}
hasExited() { ! isRunning "$1"; }

# Mean brightness (0..1) of a band of the game's client area.
bandBrightness() {
    x import -window "$window" -crop "$1" +repage -colorspace gray -format "%[fx:mean]" info: 2>/dev/null
}
# The start screen draws its picture below a black band; a game draws its
# score and the ground there.
startScreenShown() {
    local whole band
    whole=$(bandBrightness 360x400+0+100) && band=$(bandBrightness 360x50+0+5) || return 1
    awk -v whole="$whole" -v band="$band" 'BEGIN { exit !(whole > 0.05 && band < 0.01) }'
}
gameShown() {
    local band
    band=$(bandBrightness 360x50+0+5) || return 1
    awk -v band="$band" 'BEGIN { exit !(band > 0.05) }'
}

# O starts a game from the start screen; it plays for a second.
playAWhile() {
    press o
    waitFor 60 "O to start a game" gameShown
    sleep 1
}

# Waits for the game to end and checks how: $1 the status wanted, $2 what
# ends it.
expectEnd() {
    waitFor 30 "the program to end on $2" hasExited "$gamePid"
    wait "$gamePid"
    local status=$?
    gamePid=""
    grep -q "terminate called\|Sanitizer\|runtime error" "$scratch/game.log" && fail "the program reported an error"
    [ "$status" -eq "$1" ] || fail "ended with status $status, not $1"
}

# Its own display: Xvfb picks a free number and writes it to the descriptor.
# No reset when the last client leaves: the checks below come and go before
# the window manager stays.
exec 3>"$scratch/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset >"$scratch/xvfb.log" 2>&1 &
xvfbPid=$!
exec 3>&-
waitFor 20 "Xvfb to name its display" test -s "$scratch/display"
export DISPLAY=":$(head -n 1 "$scratch/display")"
serverAnswers() { x xdpyinfo >/dev/null 2>&1; }
waitFor 20 "the X server to answer a client" serverAnswers

case $case in
unmapped-*)
    "$probe" swallow >"$scratch/wm.log" 2>&1 &
    wmPid=$!
    swallowing() { isRunning "$wmPid" || fail "the swallowing window manager ended"; grep -q '^ready$' "$scratch/wm.log"; }
    waitFor 20 "the swallowing window manager to hold the display" swallowing
    ;;
*)
    # Openbox announces itself before it manages windows, and drops the maps
    # asked of it in between: the program starts once a window of the
    # probe's own has been framed and mapped.
    openbox >"$scratch/wm.log" 2>&1 &
    wmPid=$!
    wmRunning() { isRunning "$wmPid" || fail "openbox ended"; x xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; }
    waitFor 20 "openbox to announce itself" wmRunning
    wmManages() { isRunning "$wmPid" || fail "openbox ended"; timeout 10 "$probe" managed 5 2>>"$scratch/probe.log"; }
    waitFor 30 "openbox to frame and map a window" wmManages
    ;;
esac

# A window program: no dummy drivers; no sound card is needed. The lock gets
# a name of its own, so runs in parallel never meet.
unset SDL_VIDEODRIVER
export SDL_AUDIODRIVER=dummy
export VOLTERN_LOCK_SUFFIX=":window$$"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
cd "$scratch" || fail "no scratch directory"
# Job control keeps SIGINT for the program: a script's background commands
# ignore it otherwise.
set -m
"$program" >"$scratch/game.log" 2>&1 &
gamePid=$!
set +m

case $case in
unmapped-*)
    mapAsked() {
        isRunning "$gamePid" || fail "the program ended before it asked for a map"
        window=$(awk '/^map / { print $2; exit }' "$scratch/wm.log") && [ -n "$window" ]
    }
    waitFor 60 "the program to ask for its window to be mapped" mapAsked
    case $case in
    unmapped-escape)
        # Straight to the window, as no focus can be given to it: only the
        # message loop reads it.
        x xdotool key --window "$window" Escape 2>>"$scratch/xdotool.log" || fail "xdotool sent no Esc to the window"
        expectEnd 0 "Esc sent to the unmapped window"
        ;;
    unmapped-term)
        kill -TERM "$gamePid"
        expectEnd 0 "SIGTERM"
        ;;
    unmapped-int)
        kill -INT "$gamePid"
        expectEnd 0 "SIGINT"
        ;;
    *)
        fail "no such case"
        ;;
    esac
    echo "PASS ($case) in ${SECONDS} s"
    exit 0
    ;;
esac

findWindow() {
    isRunning "$gamePid" || fail "the program ended before its window showed"
    window=$(x xdotool search --onlyvisible --name '^VOLTERN$' 2>/dev/null | head -n 1) && [ -n "$window" ]
}
waitFor 60 "a visible window titled VOLTERN" findWindow
waitFor 60 "the start screen to show" startScreenShown
# Keys go where the focus is: the window manager gives it to the new window.
hasFocus() { [ "$(x xdotool getwindowfocus 2>/dev/null)" = "$window" ]; }
waitFor 20 "the window to take the keyboard focus" hasFocus

case $case in
escape)
    playAWhile
    press Escape
    expectEnd 0 "Esc"
    ;;
second)
    "$program" >"$scratch/second.log" 2>&1 &
    secondPid=$!
    waitFor 30 "the second instance to end" hasExited "$secondPid"
    wait "$secondPid"
    status=$?
    secondPid=""
    [ "$status" -eq 0 ] || fail "the second instance ended with status $status"
    [ "$(x xdotool search --onlyvisible --name '^VOLTERN$' | wc -l)" -eq 1 ] || fail "a second window opened"
    isRunning "$gamePid" || fail "the first instance ended"
    press o
    waitFor 60 "the first instance to start a game" gameShown
    press Escape
    expectEnd 0 "Esc"
    ;;
close)
    playAWhile
    # The close button is the rightmost of the frame's title bar.
    eval "$(x xwininfo -id "$(x xwininfo -id "$window" -tree | awk '/Parent window id/ { print $4 }')" |
        awk '/Absolute upper-left X/ { print "frameX=" $NF } /Absolute upper-left Y/ { print "frameY=" $NF }
             /Width:/ { print "frameWidth=" $NF }')"
    x xdotool mousemove $((frameX + frameWidth - 11)) $((frameY + 10))
    sleep 0.15
    x xdotool mousedown 1 && sleep 0.15 && x xdotool mouseup 1
    expectEnd 0 "the close button"
    ;;
term)
    playAWhile
    kill -TERM "$gamePid"
    expectEnd 0 "SIGTERM"
    ;;
xkill)
    playAWhile
    kill "$xvfbPid"
    wait "$xvfbPid" 2>/dev/null
    xvfbPid=""
    expectEnd 1 "the loss of its X server"
    ;;
destroy)
    playAWhile
    x xdotool windowclose "$window"
    expectEnd 1 "the destruction of its window"
    ;;
*)
    fail "no such case"
    ;;
esac
echo "PASS ($case) in ${SECONDS} s"
