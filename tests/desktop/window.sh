#!/usr/bin/env bash
# usage: window.sh GAME, on a display of its own
# The real window comes to rest, changes its picture on a click, and saves and ends cleanly when it is told to.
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
picture() { import -silent -window "$window" -depth 8 ppm:- | identify -format '%# %k' -; }

window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Tressolin$') || fail "No window opened."

# The longest pause within the opening fades is shorter than this.
readonly rest_seconds=4
before=
for ((still = 0, tries = 0; still < rest_seconds; ++tries)); do
    ((tries < 90)) || fail "The picture never came to rest."
    sleep 1
    now=$(picture)
    [[ $now == "$before" ]] && ((++still)) || still=0
    before=$now
done
((${before#* } > 100)) || fail "The window shows only ${before#* } colours."

eval "$(xdotool getwindowgeometry --shell "$window")"
xdotool mousemove --window "$window" $((WIDTH * 2 / 3)) $((HEIGHT * 3 / 5)) click 1
for ((tries = 0; ; ++tries)); do
    sleep 0.5
    [[ $(picture) == "$before" ]] || break
    ((tries < 20)) || fail "The click changed nothing."
done

kill -TERM $game
wait $game || fail "The game ended with status $?."
[[ -s $work/data/Condition.csv ]] || fail "Nothing was saved."
[[ ! -s $work/errors ]] || fail "The game reported errors:"
echo "The window works."
