# The two tones of a telephone's key.
level -4
0     -4  hit 0.04 600-3500
0.01   0  tone 0.13 770 0.005,0.02
0.01  -2  tone 0.13 1336 0.005,0.02
