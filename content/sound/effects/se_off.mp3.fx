# No: two soft wooden notes, falling.
level -5
0      0  ring 0.4 587,2340
0.08  -1  ring 0.55 440,1750
