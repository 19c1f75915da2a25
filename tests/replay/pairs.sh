#!/usr/bin/env bash
# `pairs` finds what the walls' tap areas open, and all its taps stay in copies of the game: the sponge, which one of
# them picks up, is neither taken in the game that goes on nor in its saved game.
set -eu
tool=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat >"$work/script" <<'STATE'
given done TutorialDone Opening1Seen
resume
pairs state
expect top View1_4
expect not got Sponge
kill
resume
expect not got Sponge
STATE
"$tool" --data-dir "$work/data" --shots "$work/shots" "$work/script"
listing=$work/shots/state/pairs.txt
grep -q '^pair w0-View1_4.png [0-9 ]* w0\.[0-9]*-TvBoard1.png$' "$listing"
grep -q '^pair w0\.[0-9]*-TvBoard1.png [0-9 ]* w0\.[0-9.]*-Sake1.png$' "$listing"
grep -q '^area w0\.[0-9.]*-Sake1.png [0-9 ]* .*sponge' "$listing"
