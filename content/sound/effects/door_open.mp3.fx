# A handle turns, the latch gives and a room's door swings.
room 35
0..0.12x3   -8  ring 0.08 1350,2400,3700
0.22         0  ring 0.35 140,290,520,1250
0.22        -2  hit 0.12 400-5000
0.3        -13  hiss 0.7 150-900 0.25,0.45
