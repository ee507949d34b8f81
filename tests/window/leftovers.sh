#!/usr/bin/env bash
# A circuit whose file went missing, as an interrupted save leaves it, is no longer offered once Voltara starts; and the
# temporary files that such saves leave go once they are too old to belong to a save under way in another window, while
# a file that Voltara did not write stays however old.
# shellcheck source=tests/window/display.sh
source "$(dirname "$0")/display.sh"

file=50,70 open=252,70 first_document=510,265 open_button=418,618

# Each file holds one AMF 3 object: a document with one lamp, and a list that names it and one that is missing.
documents=$XDG_DATA_HOME/Voltara
mkdir -p "$documents"
printf '\x0a\x0b\x01\x0fcircuit\x06\x2f|lampClear5W,424,304,0*\x01' >"$documents/Lamp"
printf '\x0a\x0b\x01\x1bdirectoryList\x09\x05\x01\x06\x09Gone\x06\x09Lamp\x01' >"$documents/applicationStorageDirectoryList"
printf '\x0a\x0b\x01\x1bdirectoryList\x09\x03\x01\x06\x09Lamp\x01' >expected
cp expected "$documents/applicationStorageDirectoryList.AYsubj"
touch -d '-10 minutes' "$documents/applicationStorageDirectoryList.AYsubj"
cp expected "$documents/applicationStorageDirectoryList.zyxwvu"
cp "$documents/Lamp" "$documents/Lamp.AbCdEf"
cp "$documents/Lamp" "$documents/photo.backup"
touch -d '-10 minutes' "$documents/Lamp.AbCdEf" "$documents/photo.backup"

lists_only_the_lamp() { cmp -s expected "$documents/applicationStorageDirectoryList"; }

start "$build/bin/voltara"
await_application
await "the list without the missing circuit" lists_only_the_lamp
await "the old temporary file of the list to go" not test -e "$documents/applicationStorageDirectoryList.AYsubj"
await "the old temporary file of the lamp to go" not test -e "$documents/Lamp.AbCdEf"
[[ -e $documents/applicationStorageDirectoryList.zyxwvu ]] || fail "a fresh temporary file went"
[[ -e $documents/photo.backup ]] || fail "an old file that Voltara did not write went"
click $file $open $first_document $open_button
await "the lamp, the first circuit offered" is_brass 424,303 # Its first terminal.
quit
