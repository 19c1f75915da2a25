# Someone slumps to the floor.
room 28
0       -13  hiss 0.25 400-2500 0.18,0.07
0.2       0  blip 0.6 130/55
0.2,0.39 -2  hit 0.4 80-700
