#!/usr/bin/env bash
# A pupil lights a lamp, saves the circuit, and finds it again the next day.
# shellcheck source=tests/window/display.sh
source "$(dirname "$0")/display.sh"

# The tiles, and the buttons of the dialogues.
file=50,70 open=252,70 save=355,70
components=50,175 batteries=150,175 switches=252,175 lamps=355,175
battery_6v=252,280 on_off_switch=455,280 lamp_6v=355,280
tool=50,280 connect=252,280
operate=50,485
save_button=420,400 first_document=510,265 open_button=418,618

# The circuit.
battery=428,588 switch=624,504 lamp=784,504
circuit=600x340+320+340

is_lit() { shows 784,490 'r > 240 && g > 220 && b < 220'; }

# Opens and closes a menu. Once that has been seen, so has all that was done before.
catch_up() {
    click $file
    await "the file menu" is_tile 115,40
    click $file
    await "the file menu to close" not is_tile 115,40
}

setxkbmap us intl # A keyboard with dead keys.
start "$build/bin/voltara"
await_application
empty=$(fingerprint $circuit)

click $components $batteries
drag $battery_6v $battery
click $switches
drag $on_off_switch $switch
click $lamps
drag $lamp_6v $lamp
click $tool $connect
drag 464,504 584,504
drag 664,504 744,504
drag 824,504 824,384
drag 824,384 384,384
drag 384,384 384,504
catch_up
not is_lit || fail "the lamp is lit before it is switched on"

click $operate $battery $switch
await "the lamp to light" is_lit
click $switch
await "the lamp to go out" not is_lit

catch_up
built=$(fingerprint $circuit)
[[ $built != "$empty" ]] || fail "the board is empty"
click $file $save
xdotool key dead_diaeresis U b u n g
click $save_button
await "the document" test -f "$XDG_DATA_HOME/Voltara/Übung"
quit

start "$build/bin/voltara-launcher" # It has the same documents.
await_application
click $file $open $first_document $open_button
await "the same board" looks_like $circuit "$built"
click $operate $battery $switch
await "the lamp to light again" is_lit
quit
