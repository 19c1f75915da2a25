# A tile snaps into its place.
level -3
0     -6  ring 0.06 1500,2700
0.04   0  ring 0.2 620,1240,1990
