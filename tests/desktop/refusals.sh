#!/usr/bin/env bash
# usage: refusals.sh GAME
# When the game cannot start, it says why in one line and fails.
set -u
game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0

# refuses MESSAGE COMMAND...: with no display for the message box, which would wait for a click.
refuses() {
    local message=$1 output
    shift
    if output=$(timeout 30 env -u DISPLAY -u WAYLAND_DISPLAY "$@" 2>&1) || [[ $output != "tressolin: "*"$message"* || $output == *$'\n'* ]]; then
        echo "'$*' should fail with one line on '$message', but says: $output"
        status=1
    fi
}

refuses '--frobnicate' "$game" --frobnicate
refuses '--language' "$game" --language xx
refuses 'no display' env SDL_VIDEODRIVER=x11 "$game" --data-dir "$work/data"
# A language with its script is taken, and the start gets as far as the window.
refuses 'no display' env SDL_VIDEODRIVER=x11 "$game" --language zh-Hant --data-dir "$work/data"
touch "$work/file"
refuses 'data folder' "$game" --data-dir "$work/file/data"
mkdir "$work/bin"
cp "$game" "$work/bin"
refuses 'content' "$work/bin/tressolin" --data-dir "$work/data"
# Root may write anywhere, so root tries it as nobody, with a copy of the game that nobody can reach. The data folder
# is looked at before the content.
mkdir "$work/locked"
chmod a-w "$work/locked"
chmod a+rx "$work" "$work/bin" "$work/bin/tressolin"
player=()
((EUID != 0)) || player=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
refuses "Cannot write to the data folder $work/locked" "${player[@]}" "$work/bin/tressolin" --data-dir "$work/locked"

# A second game on the data folder of a first, which runs without a display.
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$game" --verbose --data-dir "$work/used" 2>"$work/first" &
first=$!
for ((tries = 0; tries < 600; ++tries)); do
    ! grep -qs 'The first frame is shown' "$work/first" || break
    sleep 0.1
done
refuses "already running on the data folder $work/used" "$game" --data-dir "$work/used"
ln -s used "$work/same"
refuses "already running" "$game" --data-dir "$work/same"
kill -TERM $first
wait $first
exit $status
