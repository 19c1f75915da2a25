# A page is turned.
level -4
0            0  hiss 0.28 1000-6000 0.14,0.13
0.1..0.24~5 -1  hit 0.05 1200-6000
