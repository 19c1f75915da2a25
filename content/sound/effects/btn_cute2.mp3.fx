# A springy double pop.
level -2
0      0  tone 0.09 400/900 0.005,0.06
0.1    0  tone 0.14 600/1500 0.005,0.11
