# A clock's hand settles: tick, tock.
level -2
0      0  ring 0.09 1900,3100,4700
0.16  -1  ring 0.13 1150,2050,3300
0,0.16 -6 hit 0.025 1500-8000
