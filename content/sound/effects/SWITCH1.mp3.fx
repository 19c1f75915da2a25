# A switch snaps on.
level -2
0     -8  hit 0.03 900-4000
0.035  0  ring 0.08 1250,2300,3900
0.035 -2  hit 0.05 1500-7000
