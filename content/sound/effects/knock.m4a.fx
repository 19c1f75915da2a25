# Knuckles on something hollow.
room 28
0,0.19   0  ring 0.26 290,520,910,1480
0,0.19  -7  hit 0.04 400-3000
