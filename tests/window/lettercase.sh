#!/usr/bin/env bash
# A circuit whose file is spelt in another letter case than its name in the list, as a copy from a disk that ignores
# letter case leaves it, opens as it would if spelt alike, and is gone once Voltara says that it deleted it.
# shellcheck source=tests/window/display.sh
source "$(dirname "$0")/display.sh"

file=50,70 new=150,70 open=252,70 first_document=510,265 open_button=418,618
options=50,690 settings=255,690 delete_circuits=810,676 delete_button=418,618
lamp=80x80+384+264 # Round the lamp.
toast=140x16+442+695 # The line of a toast's text.

# Each file holds one AMF 3 object: a document with one lamp, and a list that names it "Lamp".
documents=$XDG_DATA_HOME/Voltara
mkdir -p "$documents"
printf '\x0a\x0b\x01\x0fcircuit\x06\x2f|lampClear5W,424,304,0*\x01' >"$documents/lamp"
printf '\x0a\x0b\x01\x1bdirectoryList\x09\x03\x01\x06\x09Lamp\x01' >"$documents/applicationStorageDirectoryList"
printf '\x0a\x0b\x01\x1bdirectoryList\x09\x01\x01\x01' >empty_list

# has_text WIDTHxHEIGHT+X+Y: whether anything there is near white, as a toast's text is.
has_text() {
    import -window root -crop "$1" -depth 8 gray:- | od -An -tu1 -v | tr -s ' ' '\n' |
        awk '$1 > 200 { found = 1 } END { exit !found }'
}
lists_nothing() { cmp -s empty_list "$documents/applicationStorageDirectoryList"; }

start "$build/bin/voltara"
await_application
empty=$(fingerprint $lamp)
click $file $open $first_document $open_button
await "the lamp, opened by its listed name" is_brass 424,303 # Its first terminal.

click $file $new # The circuit that is open cannot be deleted.
await "the empty board" looks_like $lamp "$empty"
click $options $settings $delete_circuits $first_document
await "the toast of the mode to go" not has_text $toast
click $delete_button
await "the file to go" not test -e "$documents/lamp"
await "the list without it" lists_nothing
await "the toast that says so" has_text $toast
quit
