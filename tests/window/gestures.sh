#!/usr/bin/env bash
# What only a real window system does to the mouse, in a window that is smaller than the screen.
# shellcheck source=tests/window/display.sh
source "$(dirname "$0")/display.sh"

# The window is 768 by 640, so the stage is at three quarters, below a bar 32 high.
at() { echo "$(($1 * 3 / 4)),$(($2 * 3 / 4 + 32))"; }
move() {
    local place
    place=$(at "$1" "$2")
    xdotool mousemove "${place%,*}" "${place#*,}"
}

# draw_from X Y: begins a wire, and leaves the button down.
draw_from() {
    move "$1" "$2"
    xdotool mousedown 1
    move $(($1 + 80)) "$2"
}

# Between two holes, where only a wire can be.
has_wire() { shows "$(at "$1" "$2")" 'r > 150 && b > 150'; }

start "$build/bin/voltara"
await_application
xdotool windowsize "$window" 768 640
# The bar goes on with the bench that the stage shows along its top.
await "the bar above the stage" shows 400,16 'r == 0x26 && g == 0x32 && b == 0x38'

# A double click opens the menu and closes it. A third click would leave it open, and the next one close it.
move 50 280
xdotool click --repeat 2 --delay 0 1
click "$(at 50 280)" "$(at 252 280)"

draw_from 384 104
xdotool click 3
move 624 104
xdotool mouseup 1
await "a wire that a right click has not cut short" has_wire 604 104

draw_from 784 184
move 1300 184
xdotool mouseup 1
move 784 264
await "a wire that ended outside the window" has_wire 964 184

# A program that is held up still follows the pointer's whole way.
kill -STOP "$program"
click "$(at 50 175)" "$(at 150 175)"
drag "$(at 252 280)" "$(at 828 588)"
move 900 700
kill -CONT "$program"
await "a battery dragged in no time" not is_board "$(at 804 604)"
await "its drop" is_tile "$(at 10 150)"

# The menus are hidden while a component is dragged.
move 252 380
xdotool mousedown 1
move 400 500
move 624 588
await "a drag" not is_tile "$(at 10 150)"
xdotool windowfocus "$(xdotool search --maxdepth 0 --name '')"
await "the drag to end with the focus" is_tile "$(at 10 150)"
quit
