#!/usr/bin/env bash
# usage: answers.sh GAME SOURCE MANUAL
# On a fresh clone, ./play answers --help and --version at once, as the game does, and builds nothing. The manual page
# made from --help has its sections on files and the environment too.
set -u
game=$1 source=$2 manual=$3
clone=$(mktemp -d)
trap 'rm -rf "$clone"' EXIT
status=0

mkdir -p "$clone/src/app" "$clone/tools"
cp "$source/play" "$source/CMakeLists.txt" "$clone"
cp "$source/src/app/help.txt" "$clone/src/app"
# Installing or building would leave a trace here.
for step in install-packages build; do
    printf '#!/bin/sh\ntouch "%s/built"\n' "$clone" >"$clone/tools/$step"
    chmod +x "$clone/tools/$step"
done

for option in --help -h --version; do
    expected=$("$game" "$option" 2>&1)
    if ! answer=$(timeout 5 "$clone/play" "$option" 2>&1) || [[ $answer != "$expected" ]]; then
        echo "./play $option says: $answer"
        echo "The game says: $expected"
        status=1
    fi
done
[[ ! -e $clone/built ]] || { echo "./play started a build to answer."; status=1; }

for section in NAME SYNOPSIS OPTIONS FILES ENVIRONMENT; do
    grep -qx "\.SH $section" "$manual" || { echo "The manual page has no section $section."; status=1; }
done
exit $status
