#!/usr/bin/env bash
# A script that is wrong has to fail, and say where and why.
set -u
tool=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0

# fails MESSAGE LINE...: the last line is the one at fault.
fails() {
    local message=$1 output
    shift
    printf '%s\n' "$@" >"$work/script"
    if output=$("$tool" --data-dir "$work/data" "$work/script" 2>&1); then
        echo "passed, but should fail: $*"
        status=1
    elif [[ $output != *"script:$#: "*"$message"* ]]; then
        echo "should fail at line $# with '$message', but says: $output"
        status=1
    fi
    rm -f "$work"/data/*.csv "$work"/data/*.json
}

fails 'expected got Sponge, found it not got' launch 'expect got Sponge'
fails 'expected not got 1001, found it got' 'given used Sponge' launch 'expect not got 1001'
fails 'expected top Nothing, found "' launch 'expect top Nothing'
fails 'expected held Sponge, found it not in a shown slot' launch 'expect held Sponge'
fails 'expected not shown sensu_5, found layer/front/sensu_5' 'given done TutorialDone Opening1Seen' resume 'tap tvBoard' \
    'expect not shown sensu_5'
fails 'expected text itemList/menu Menu, found "' 'given done TutorialDone Opening1Seen' resume 'expect text itemList/menu Menu'
fails 'expected to reach nothing, found no such node' launch 'tap nothing'
fails 'expected an item, found "Spoonge"' 'given got Spoonge'
fails 'is no command for a running game' launch 'dance'
fails 'is no command for a game that is not running' launch kill 'wait 1'
fails 'expected the end of the line' launch 'wait 1 2'
fails 'expected top Nothing, found "' launch 'if got Sponge' 'if not got Sponge' end 'expect got Sponge' end \
    'expect top Nothing'
mkdir -p "$work/data"
echo '{"cut' >"$work/data/settings.json"
fails 'expected no error in the log, found "Cannot read' launch
exit $status
