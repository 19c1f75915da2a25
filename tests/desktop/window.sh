#!/usr/bin/env bash
# usage: window.sh GAME REPLAY_TOOL, on a display of its own that is at least 1280 by 1024
# Plays the real window with real mouse and key events, from a first start to a second one.
#
# Each move is first rehearsed with the replay tool, which tells where to point and what the window has to show
# afterwards. So nothing here waits for a time, or knows where things are. SHOTS=DIR keeps the window's pictures.
set -euo pipefail
game=$(readlink -f "$1")
replay=$(readlink -f "$2")
work=$(mktemp -d)
pid= manager=
trap '[[ -z $pid ]] || kill -KILL $pid 2>/dev/null; [[ -z $manager ]] || kill $manager; rm -rf "$work"' EXIT

readonly PATIENCE=120 RETRY_SECONDS=4
readonly DESIGN_WIDTH=640 DESIGN_HEIGHT=1385 LEAST_HEIGHT=1136
readonly SPRAY=1002
# Of the cells of a coarse grid, so many may differ: things sparkle, and foam falls at random.
readonly GRID=80x142 TOLERANCE=150
# A line of text is too fine for the grid, so typing is seen in the whole picture; the caret alone changes less.
readonly TYPED_PIXELS=400

fail() {
    echo "$1 The log ends with:" >&2
    tail -n 5 "$work/log" >&2
    exit 1
}

# await WHAT COMMAND...
await() {
    local what=$1 deadline=$((SECONDS + PATIENCE))
    shift
    until "$@"; do
        # Once more, since the game may have ended just after the first look.
        [[ -z $pid ]] || kill -0 "$pid" 2>/dev/null || "$@" || fail "The game ended before $what."
        ((SECONDS < deadline)) || fail "Waited in vain for $what."
        sleep 0.1
    done
}

# The window

# start [OPTIONS...]: in English on the data folder "data", unless the options say otherwise.
start() {
    local options=("$@")
    ((${#options[@]})) || options=(--language en --data-dir data)
    (cd "$work" && exec "$game" --verbose "${options[@]}" 2>log) &
    pid=$!
    await "its window" find_window
    await "its first frame" logged 'The first frame is shown'
    xdotool windowfocus "$window"
    measure_window
}

find_window() { window=$(xdotool search --onlyvisible --name '^Tressolin$' 2>/dev/null); }

# The game shows view_height of the design, centred, in a box of the window.
measure_window() {
    eval "$(xdotool getwindowgeometry --shell "$window")"
    view_height=$((DESIGN_WIDTH * HEIGHT / WIDTH))
    view_height=$((view_height < LEAST_HEIGHT ? LEAST_HEIGHT : view_height))
    view_height=$((view_height > DESIGN_HEIGHT ? DESIGN_HEIGHT : view_height))
    local spare=$((WIDTH * view_height - HEIGHT * DESIGN_WIDTH))
    box_width=$((spare > 0 ? WIDTH - spare / view_height / 2 * 2 : WIDTH))
    box_height=$((spare < 0 ? HEIGHT + spare / DESIGN_WIDTH / 2 * 2 : HEIGHT))
}

# close [KEY]: by the key, or else by the signal, which arrives as the same event as the close button that a bare
# display does not draw.
close() {
    if (($#)); then
        xdotool key --window "$window" "$1"
    else
        kill -TERM "$pid"
    fi
    local deadline=$((SECONDS + PATIENCE))
    until ended; do
        ((SECONDS < deadline)) || fail "Waited in vain for the game to end."
        sleep 0.1
    done
    wait "$pid" || fail "The game ended with status $?."
    pid=
    ! grep '^error: ' "$work/log" >&2 || fail "The game reported errors."
}

# Gone, or a zombie that only waits to be reaped. The shell may reap it at any moment, so this waits on its own.
ended() { [[ $(ps -o stat= -p "$pid") != [^Z]* ]]; }
logged() { grep -qsF "$1" "$work/log"; }
saved() { grep -qsx "$2" "$work/data/$1"; }
# stored FOLDER KEY VALUE: in the key-value store of that data folder.
stored() { grep -qs "^ *\"$2\": $3,\?\$" "$work/$1/settings.json"; }

# Looking

look() {
    import -silent -window "$window" -depth 8 "$work/window.ppm"
    convert "$work/window.ppm" -gravity center -crop "${box_width}x$box_height+0+0" +repage \
        -scale "$GRID!" "$work/seen.ppm"
}

distance_to() { compare -metric AE -fuzz 12% "$work/seen.ppm" "$work/$1.ppm" null: 2>&1 || true; }

# It is as rehearsed, and nearer to that than to the picture before, however little the move changed.
shows_expected() {
    look
    local distance
    distance=$(distance_to expected)
    ((distance <= TOLERANCE && distance <= $(distance_to previous)))
}

# Rehearsing

# Adds the lines to the script and plays all of it. What its last `where` lines print is in `places`.
rehearse() {
    printf '%s\n' "$@" "wait 6" >>"$work/script"
    printf 'include script\nshot shot.png\n' >"$work/rehearsal"
    local cropped=$((DESIGN_HEIGHT - view_height))
    "$replay" --frame-out "$((cropped / 2)).$((cropped % 2 * 5))" --shots "$work" "$work/rehearsal" >"$work/places"
    mapfile -t places <"$work/places"
    mv "$work/expected.ppm" "$work/previous.ppm"
    convert "$work/shot.png" -scale "$GRID!" "$work/expected.ppm"
}

# Acting

point_at() {
    local x y
    read -r x y <<<"$1"
    xdotool mousemove --window "$window" $((WIDTH / 2 + (x - DESIGN_WIDTH / 2) * box_width / DESIGN_WIDTH)) \
        $((HEIGHT / 2 - (y - DESIGN_HEIGHT / 2) * box_width / DESIGN_WIDTH))
}

click() {
    point_at "${places[-1]}"
    xdotool click 1
}

pull() {
    local x0 y0 x1 y1 step
    read -r x0 y0 x1 y1 <<<"${places[-2]} ${places[-1]}"
    point_at "$x0 $y0"
    xdotool mousedown 1
    for step in {1..10}; do
        point_at "$((x0 + (x1 - x0) * step / 10)) $((y0 + (y1 - y0) * step / 10))"
        sleep 0.02
    done
    xdotool mouseup 1
}

# The game ignores input for a moment after many changes, so a gesture that has changed nothing is made again.
succeeds() {
    shows_expected && return
    if ((SECONDS >= retry_at && $(distance_to previous) <= TOLERANCE)); then
        "$@"
        retry_at=$((SECONDS + RETRY_SECONDS))
    fi
    return 1
}

# perform WHAT GESTURE...
perform() {
    "${@:2}"
    retry_at=$((SECONDS + RETRY_SECONDS))
    await "the picture after '$1'" succeeds "${@:2}"
    printf '%3d s  %s\n' "$SECONDS" "$1"
    [[ -z ${SHOTS:-} ]] || convert "$work/window.ppm" "$SHOTS/$(printf %03d "$SECONDS")-${1//[^a-zA-Z0-9]/_}.png"
}

# keep WHAT: the window as it is now, with SHOTS.
keep() {
    [[ -z ${SHOTS:-} ]] && return
    look
    convert "$work/window.ppm" "$SHOTS/$(printf %03d "$SECONDS")-${1//[^a-zA-Z0-9]/_}.png"
}

# until_loaded LAYOUT GESTURE...
until_loaded() { until_holds "logged 'Loading $1'" "${@:2}"; }

# until_holds CHECK GESTURE...: the gesture again, until the check holds.
until_holds() {
    eval "$1" && return
    "${@:2}"
    sleep 0.3
    return 1
}

# The moves

tap() {
    local node
    for node; do
        rehearse "expect touchable $node" "where $node" "tap $node"
        perform "tap $node" click
    done
}

drag() {
    rehearse "where $1" "where $2" "drag $1 $2"
    perform "drag $1 $2" pull
}

drop() {
    rehearse "where slot $1" "where $2" "drop $1 $2"
    perform "drop $1 $2" pull
}

write() {
    look
    cp "$work/window.ppm" "$work/unwritten.ppm"
    rehearse "type $1"
    xdotool type "$1"
    perform "type $1" true
    rehearse enter
    xdotool key Return
    perform enter true
    await "the text to be written" written
}

written() {
    look
    (($(compare -metric AE -fuzz 12% "$work/window.ppm" "$work/unwritten.ppm" null: 2>&1 || true) > TYPED_PIXELS))
}

# press NAME KEY: the key that stands for the button, as `key NAME` rehearses it.
press() {
    rehearse "key $1"
    perform "key $1" xdotool key --window "$window" "$2"
}

resize() {
    xdotool windowmove "$window" 0 0 windowsize --sync "$window" "$1" "$2"
    measure_window
    rehearse
    perform "resize to $1 by $2" true
}

# Only a window manager makes fullscreen real: on a bare display, the window keeps its place and size.
# Without a title bar, the tall window still fits the screen.
manage_windows() {
    cat >"$work/manager.xml" <<'END'
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <applications><application class="*"><decor>no</decor></application></applications>
</openbox_config>
END
    XDG_CONFIG_HOME=$work openbox --sm-disable --config-file "$work/manager.xml" >"$work/manager.log" 2>&1 &
    manager=$!
    await "the window manager" managed
}

managed() { xdotool get_desktop >/dev/null 2>&1; }

placed() { (eval "$(xdotool getwindowgeometry --shell "$window")" && echo "$X $Y $WIDTH $HEIGHT"); }
covers_screen() { [[ $(placed) == "0 0 $(xdotool getdisplaygeometry)" ]]; }
sized() { [[ $(placed) == *" $1 $2" ]]; }

# fullscreen KEY: the key makes the window cover the screen, and again gives it back its size.
fullscreen() {
    local size=("$WIDTH" "$HEIGHT")
    xdotool key --window "$window" "$1"
    await "fullscreen by $1" covers_screen
    measure_window
    rehearse
    perform "fullscreen by $1" true
    xdotool key --window "$window" "$1"
    await "the window's size again by $1" sized "${size[@]}"
    measure_window
    rehearse
    perform "out of fullscreen by $1" true
}

# click_through NODE LAYOUT: on a screen that never stands still, clicks the node until the layout is loaded.
click_through() {
    rehearse "expect touchable $1" "where $1" "tap $1" "${@:3}"
    await "$2" until_loaded "$2" click
}

convert -size "$GRID" xc:black "$work/expected.ppm"

start
echo launch >"$work/script"
click_through fade GameScene.csb "expect touchable No"
perform "the title and the intro" true
# Escape answers No where the question has no close button. Once answered, the key finds no button to tap again.
rehearse "key back"
await "the opening" until_loaded Opening1.csb xdotool key --window "$window" Escape
click_through skip TutorialLayer.csb "expect layer TutorialLayer"
perform "the opening" true
tap skip

tap footer/left corridor front/right toiletPaper touch touch touch item close
tap footer/back footer/back
press back Escape
tap minibar art
await "the spray to be saved" saved Item.csv "$SPRAY,1,0"
drop Spray touch

drag 630,700 400,700
tap obj/label
write "The painting needs a wipe"
resize 1200 700
resize 440 1000
tap obj/close
close ctrl+q
saved Item.csv "$SPRAY,1,1" || fail "The use of the spray was not saved."

start
[[ $WIDTH == 440 && $HEIGHT == 1000 ]] || fail "The window opened at $WIDTH by $HEIGHT, not at its last size."
# The title takes a click anywhere, so also where the button to skip the intro will be.
rehearse quit launch "tap fade"
click_through skipMovie GameScene.csb "expect used Spray" "expect touchable menu"
perform "the second start" true
# The foam is still on the painting.
tap footer/left minibar art
manage_windows
fullscreen F11
fullscreen alt+Return
xdotool key --window "$window" F11
await "fullscreen before the last close" covers_screen
close

start
await "fullscreen kept from the last start" covers_screen
xdotool key --window "$window" F11
await "the size from before fullscreen" sized 440 1000
close

# With its script named, the game asks for none, and takes it as the player's choice. Escape closes the invitation.
start --language zh-Hant --data-dir chosen
await "the invitation on the title" logged 'Loading LineAt.csb'
await "Escape to close the invitation" until_holds "stored chosen line true" xdotool key --window "$window" Escape
keep "invitation closed"
close ctrl+q
! logged 'Loading FrameLayer.csb' || fail "The game asked for the script."
stored chosen Language '"Traditional"' || fail "The script was not stored."

echo "The window works."
