#!/usr/bin/env bash
# usage: refusal-box.sh GAME
# The message box of a refusal ends on SIGTERM, as the game's window does. On a display of its own.
set -u
if [[ -z ${REFUSAL_BOX_DISPLAY:-} ]]; then
    if ! command -v xvfb-run >/dev/null || ! command -v xwininfo >/dev/null; then
        echo "Skipped: this needs xvfb-run and xwininfo"
        exit 77
    fi
    REFUSAL_BOX_DISPLAY=1 exec xvfb-run --auto-servernum "$0" "$@"
fi
game=$1
work=$(mktemp -d)
pid=
trap '[[ -z $pid ]] || kill -KILL $pid 2>/dev/null; rm -rf "$work"' EXIT

touch "$work/file"
"$game" --data-dir "$work/file/data" 2>/dev/null &
pid=$!
shown() { xwininfo -root -tree | grep -qF '"Tressolin cannot start"'; }
for ((tries = 0; tries < 600; ++tries)); do
    ! shown || break
    sleep 0.1
done
if ! shown; then
    echo "The refusal shows no message box"
    exit 1
fi
kill -TERM $pid
for ((tries = 0; tries < 50; ++tries)); do
    if ! kill -0 $pid 2>/dev/null; then
        pid=
        exit 0
    fi
    sleep 0.1
done
echo "The message box of a refusal is still there five seconds after SIGTERM"
exit 1
