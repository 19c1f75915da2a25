#!/usr/bin/env bash
# usage: window.sh GAME, on a display of its own
# The real window shows the title, leaves it on a click, and saves and ends cleanly when it is told to.
set -euo pipefail
work=$(mktemp -d)
(cd "$work" && exec "$1" --language en --data-dir "$work/data" 2>"$work/errors") &
game=$!
trap 'kill $game 2>/dev/null || true; rm -rf "$work"' EXIT

fail() {
    echo "$1" >&2
    cat "$work/errors" >&2
    exit 1
}
# How many colours it has, and its brightness in percent.
picture() { import -silent -window "$window" -depth 8 ppm:- | identify -format '%k %[fx:round(100*mean)]\n' -; }

window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Tressolin$') || fail "No window opened."

# The title is the first picture that is both dark and rich in colours.
for ((tries = 0; ; ++tries)); do
    read -r colours light < <(picture)
    ((colours > 5000 && light < 40)) && break
    ((tries < 90)) || fail "The title never appeared."
    sleep 1
done

# A click starts the intro, which opens in black. The title takes none until its logo is there.
eval "$(xdotool getwindowgeometry --shell "$window")"
for ((tries = 0; ; ++tries)); do
    xdotool mousemove --window "$window" $((WIDTH * 2 / 3)) $((HEIGHT * 3 / 5)) click 1
    sleep 0.1
    read -r colours light < <(picture)
    ((light < 12)) && break
    ((tries < 300)) || fail "The click changed nothing."
done

kill -TERM $game
wait $game || fail "The game ended with status $?."
[[ -s $work/data/Condition.csv ]] || fail "Nothing was saved."
[[ ! -s $work/errors ]] || fail "The game reported errors:"
echo "The window works."
