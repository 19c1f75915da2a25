# A thrown knife sticks and quivers. Its presence also marks the archive as unpacked.
0     -5  hiss 0.2 800-4500 0.16,0.04
0.19   0  ring 0.2 270,640,1300
0.2   -7  blip 0.9 190 tremolo 26 95
