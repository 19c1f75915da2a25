# Paper is crumpled.
level -2
0..0.7~50    0  hit 0.05 1300-7000
0          -14  hiss 0.75 700-5000 0.1,0.3 tremolo 7 60
