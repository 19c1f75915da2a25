# A tissue is drawn from its box.
level -3
0      0  hiss 0.34 1500-6000 0.22,0.11
0.24  -6  hiss 0.14 300-1300 0.03,0.1
