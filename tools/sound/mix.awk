# Mixes the layers of an effect. In: "layer SEED TIMES LEVEL", then that sound in sox's text format, and so on.
# Out: the sum in the same format.

# Our own generator, since every awk has another rand().
function random() {
    state = (state * 16807) % 2147483647
    return state / 2147483647
}

function add(time, gain, speed,    at, position, whole) {
    at = int(time * rate)
    for (position = 0; position < count - 1; position += speed) {
        whole = int(position)
        mix[at++] += gain * (sound[whole] + (position - whole) * (sound[whole + 1] - sound[whole]))
    }
    if (at > end)
        end = at
}

# "FROM..TOxN" is a steady series; "FROM..TO~N" is a scatter in which no two are equally high or loud.
function addSeries(series, gain,    field, span, i, time, softer) {
    split(series, field, /\.\.|x|~/)
    span = field[2] - field[1]
    for (i = 0; i < field[3]; i++) {
        if (series ~ /x/) {
            add(field[1] + span * i / (field[3] - 1), gain * (0.8 + 0.2 * random()), 1)
        } else {
            time = field[1] + span * (i + random()) / field[3]
            softer = 10 ^ (-0.7 * random())
            add(time, gain * softer, 2 ^ (random() - 0.5))
        }
    }
}

function addLayer(    gain, entry, entries, i) {
    gain = 0.1 * 10 ^ (level / 20) / peak
    entries = split(times, entry, ",")
    for (i = 1; i <= entries; i++) {
        if (entry[i] ~ /^[0-9]+(\.[0-9]+)?$/) {
            add(entry[i], gain, 1)
        } else if (entry[i] ~ /^[0-9.]+\.\.[0-9.]+[x~][0-9]+$/) {
            addSeries(entry[i], gain)
        } else {
            print "not a time: " entry[i] > "/dev/stderr"
            exit 1
        }
    }
}

$1 == "layer" {
    if (count)
        addLayer()
    state = $2 * 7654321
    times = $3
    level = $4
    count = peak = 0
    next
}

$1 != ";" {
    sample = sound[count++] = $2 + 0
    if (sample * sample > peak * peak)
        peak = sample < 0 ? -sample : sample
}

END {
    addLayer()
    printf "; Sample Rate %d\n; Channels 1\n", rate
    for (i = 0; i < end; i++)
        printf "0 %.7f\n", mix[i]
}
