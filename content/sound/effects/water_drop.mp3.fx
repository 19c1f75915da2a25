# One drop.
level -3
room 45
0      0  blip 0.26 620/2300
0    -14  hit 0.015 1000-4000
