# shellcheck shell=bash
# What the window tests share: an X server and a home folder of their own, and a person's hands and eyes.
# A test's one argument is the build folder.
set -euo pipefail

build=$(realpath "$1")
scratch=$(mktemp -d)
patience=60 # Seconds. Only a failing test waits so long.

clean_up() {
    local status=$? running
    if ((status != 0)) && [[ -n ${DISPLAY:-} ]]; then
        import -window root "$build/failed-$(basename "$0" .sh).png" && echo "A screenshot is in $build." >&2
    fi
    mapfile -t running < <(jobs -pr)
    ((${#running[@]} == 0)) || kill "${running[@]}" || true
    wait
    rm -rf "$scratch"
}

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# await WHAT COMMAND...: tries the command until it succeeds.
await() {
    local what=$1 deadline=$((SECONDS + patience))
    shift
    until "$@"; do
        [[ -z ${program:-} ]] || is_running || fail "the program ended before $what"
        ((SECONDS < deadline)) || fail "waited in vain for $what"
        sleep 0.05
    done
}

not() { ! "$@"; }

# The program

# start PROGRAM: returns when it has a window.
start() {
    "$1" &
    program=$!
    await "a window" find_window
}

find_window() { window=$(xdotool search --onlyvisible --name '^Voltara$' 2>/dev/null); }
is_running() { kill -0 "$program" 2>/dev/null; }
has_ended() { ! kill -0 "$1" 2>/dev/null; }

# Closes the window. The program must end, with nothing for a sanitizer to report.
quit() {
    local closing=$program
    "$build/bin/close-window" "$window"
    program=
    await "the program's end" has_ended "$closing"
    wait "$closing" || fail "the program ended with status $?"
}

# Hands. The window is at the screen's corner, so places are the stage's. Input is dealt with in order, however late.

# click X,Y...
click() {
    local place
    for place in "$@"; do
        xdotool mousemove "${place%,*}" "${place#*,}" click --delay 0 1
    done
}

# drag X,Y X,Y
drag() {
    local x1=${1%,*} y1=${1#*,} x2=${2%,*} y2=${2#*,}
    xdotool mousemove "$x1" "$y1" mousedown 1 mousemove $(((x1 + x2) / 2)) $(((y1 + y2) / 2)) \
        mousemove "$x2" "$y2" mouseup 1
}

# Eyes

# shows X,Y CONDITION: whether that pixel meets an arithmetic condition on r, g and b, each from 0 to 255.
shows() {
    local r g b
    # shellcheck disable=SC2034
    read -r r g b < <(import -window root -crop "1x1+${1/,/+}" -depth 8 rgb:- | od -An -tu1)
    (($2))
}

is_tile() { shows "$1" 'r < 60 && g > 140 && b > 160'; }
is_board() { shows "$1" 'r < 60 && g > 100 && b < 80'; } # Between the holes only.
is_brass() { shows "$1" 'r > 60 && b < 40'; } # A terminal's screw, which no dialogue or alert has.

# fingerprint WIDTHxHEIGHT+X+Y
fingerprint() { import -window root -crop "$1" -depth 8 rgb:- | md5sum; }
looks_like() { [[ $(fingerprint "$1") == "$2" ]]; }

# The menus are there only if the string tables have been found.
await_application() {
    await "the menus" is_tile 10,40
    await "the board" is_board 964,724
}

unset DISPLAY WAYLAND_DISPLAY XAUTHORITY XMODIFIERS "${!QT_@}" "${!XDG_@}" "${!LC_@}"
trap clean_up EXIT
trap exit INT TERM

export HOME=$scratch XDG_DATA_HOME=$scratch/data XDG_RUNTIME_DIR=$scratch LANG=C.UTF-8 LANGUAGE=en_GB
export QT_QPA_PLATFORM=xcb ALSOFT_DRIVERS=null DBUS_SESSION_BUS_ADDRESS=disabled:
export LSAN_OPTIONS=suppressions=$scratch/leaks:print_suppressions=0
echo leak:libdbus-1.so >"$scratch/leaks"
cd "$scratch"

# Without -noreset the server would start afresh, and turn clients away, whenever its last one has left.
# Its background is white (-wr), to tell it from an empty stage.
Xvfb -displayfd 3 -screen 0 1024x768x24 -noreset -wr -nolisten tcp 3>display 2>server.log &
(await "the X server" grep -qs '' display) || fail "$(<server.log)"
DISPLAY=:$(<display)
export DISPLAY
