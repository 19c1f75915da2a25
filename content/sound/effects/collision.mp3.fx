# Two balls click together.
level -2
0      0  ring 0.1 1650,2480,3900
0     -6  blip 0.1 420/300
