# A cupboard's catch lets go and the door swings.
level -2
0      -4  ring 0.08 1100,2150,3300
0.06    0  ring 0.22 240,430,790
0,0.06 -6  hit 0.06 600-4500
0.08  -15  hiss 0.35 250-1400 0.1,0.25
