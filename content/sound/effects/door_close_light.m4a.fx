# A cupboard door meets its frame.
level -2
0     -18  hiss 0.1 250-1200 0.08,0.02
0.09    0  ring 0.28 165,310,560,930
0.09   -4  hit 0.12 200-2200
0.125 -12  ring 0.05 1500,2600
