# A lock's button: a small round tick of wood.
level -6
0      0  ring 0.16 880,1480,2350
0    -12  hit 0.03 1000-4000
