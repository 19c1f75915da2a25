# A waxy stroke squeaks to and fro.
level -4
0      0  tone 0.2 1050/1500 0.06,0.1 tremolo 48 55
0.24  -2  tone 0.22 1400/1000 0.06,0.12 tremolo 44 55
0,0.24 -5 hiss 0.22 700-3000 0.06,0.12
