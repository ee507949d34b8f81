#!/usr/bin/env bash
# An installed copy works through its links in bin/, wherever it is put, and holds nothing that it should not.
# shellcheck source=tests/window/display.sh
source "$(dirname "$0")/display.sh"

cmake --install "$build" --prefix "$scratch/first" >/dev/null
mv first "moved elsewhere"
cd "moved elsewhere"

diff <(find . ! -type d ! -path '*/Languages/*' | LC_ALL=C sort) - <<END || fail "other files are installed"
./bin/voltara
./bin/voltara-launcher
./lib/voltara/Voltara.so
./lib/voltara/voltara
./lib/voltara/voltara-launcher
./share/applications/voltara.desktop
./share/doc/voltara/licences/DSEG.txt
./share/doc/voltara/licences/Liberation.txt
./share/icons/hicolor/scalable/apps/voltara.svg
END

PATH=$PWD/bin:$PATH
class=$(sed -n 's/^StartupWMClass=//p' share/applications/voltara.desktop)
cd /
for name in voltara voltara-launcher; do
    start $name
    await_application
    xdotool search --class "^$class\$" >/dev/null || fail "the window of $name is not of the class $class"
    quit
done
