# A tin's tight lid slides and comes off.
0    -12  hiss 0.24 1800-6000 0.15,0.04 equalizer 3100 8q 12
0.23   0  blip 0.25 330/480
0.23  -5  ring 0.55 1180,2570,3960
