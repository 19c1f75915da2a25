# Small birds on the balcony.
level -4
room 35
0,0.16,0.9       0  tone 0.09 2700/4100 0.02,0.05
0.36..0.64x5    -3  tone 0.05 4200/3100 0.01,0.03
1.05            -1  tone 0.22 3700/2600 0.03,0.15 tremolo 38 60
