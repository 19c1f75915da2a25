# The bell on the counter.
room 30
0      0  ring 3.2 2093,5230,8100
0     -5  blip 3.0 2098
0     -9  hit 0.03 800-6000
