# One long hiss of a spray can.
level -3
0      0  hiss 0.85 3500-10000 0.03,0.15 equalizer 6000 3q 6
