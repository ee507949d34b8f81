#!/usr/bin/env bash
# The launcher shows the module that lies beside it and no other. Without one it stays up, and empty.
# shellcheck source=tests/window/display.sh
source "$(dirname "$0")/display.sh"

# Decoys wait in the working directory and on the search paths.
cp "$build/tests/window/decoy/Voltara.so" .
cp Voltara.so libVoltara.so
export LD_LIBRARY_PATH=$PWD QT_PLUGIN_PATH=$PWD

is_black() { [[ $(import -window root -format '%[max]' info:) == 0 ]]; }

expect_empty_stage() {
    start "$1"
    await "an empty stage" is_black
    quit
}

start "$build/bin/voltara-launcher"
await_application
click 50,175 150,175
drag 252,280 428,588
await "a battery on the board" not is_board 404,604
xdotool mousemove 424 620 mousedown 1 mousemove 500 600 # It is closed in the middle of a drag.
quit
xdotool mouseup 1

mkdir alone
cp -r "$build/bin/voltara-launcher" "$build/bin/Languages" alone
expect_empty_stage alone/voltara-launcher

echo "This is no module." >alone/Voltara.so
expect_empty_stage alone/voltara-launcher
