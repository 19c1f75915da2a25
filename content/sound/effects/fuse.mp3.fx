# A flame is put out in a puff of steam.
0     -3  hiss 0.25 120-700 0.02,0.22
0.02   0  hiss 1.1 2000-7500 0.05,1.0
0.1..0.8~12 -7 hit 0.02 2000-7000
