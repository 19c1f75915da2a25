# A fingertip on a picture's frame.
level -2
0      0  ring 0.16 390,740,1260
0     -5  hit 0.08 300-2200
