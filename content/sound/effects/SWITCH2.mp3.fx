# A switch drops off: duller than on.
level -2
0      0  ring 0.1 560,1150,2100
0     -3  hit 0.06 500-3500
0.05 -10  hit 0.04 400-2000
