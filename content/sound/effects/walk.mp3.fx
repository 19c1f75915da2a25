# Five steps on floorboards.
room 35
0..1.8x5      0  ring 0.22 115,205,390
0..1.8x5     -3  hit 0.15 150-1400
0.09..1.89x5 -13 hiss 0.12 600-2800 0.02,0.1
