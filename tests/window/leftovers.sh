#!/usr/bin/env bash
# A circuit whose file went missing, as an interrupted save leaves it, is no longer offered once Voltara starts; and the
# temporary files that such saves leave go once they are too old to belong to a save under way in another window, while
# a file that Voltara did not write stays, whatever its name and however old.
# shellcheck source=tests/window/display.sh
source "$(dirname "$0")/display.sh"

file=50,70 open=252,70 first_document=510,265 open_button=418,618

# Each file holds one AMF 3 object: a document with one lamp, and a list that names it, "photo" and one that is missing.
documents=$XDG_DATA_HOME/Voltara
mkdir -p "$documents"
printf '\x0a\x0b\x01\x0fcircuit\x06\x2f|lampClear5W,424,304,0*\x01' >"$documents/Lamp"
cp "$documents/Lamp" "$documents/photo"
printf '\x0a\x0b\x01\x1bdirectoryList\x09\x07\x01\x06\x09Gone\x06\x09Lamp\x06\x0bphoto\x01' \
    >"$documents/applicationStorageDirectoryList"
printf '\x0a\x0b\x01\x1bdirectoryList\x09\x05\x01\x06\x09Lamp\x06\x0bphoto\x01' >expected
cp expected "$documents/.voltara-saving-AYsubjAYsubj"
cp expected "$documents/.voltara-saving-zyxwvuZYXWVU"
hand_made=(Lamp.backup Lamp.Friday photo.backup Torch.zipped Lamp.AbCdEf applicationStorageDirectoryList.AYsubj)
for name in "${hand_made[@]}"; do cp "$documents/Lamp" "$documents/$name"; done
chmod a-w "$documents/Lamp.backup"
chmod a-rw "$documents/Lamp.Friday"
touch -d '-10 minutes' "$documents/.voltara-saving-AYsubjAYsubj" "${hand_made[@]/#/$documents/}"

lists_only_the_files_there() { cmp -s expected "$documents/applicationStorageDirectoryList"; }

start "$build/bin/voltara"
await_application
await "the list without the missing circuit" lists_only_the_files_there
await "the old temporary file to go" not test -e "$documents/.voltara-saving-AYsubjAYsubj"
[[ -e $documents/.voltara-saving-zyxwvuZYXWVU ]] || fail "a fresh temporary file went"
for name in "${hand_made[@]}"; do
    [[ -e $documents/$name ]] || fail "$name, which Voltara did not write, went"
done
click $file $open $first_document $open_button
await "the lamp, the first circuit offered" is_brass 424,303 # Its first terminal.
quit
