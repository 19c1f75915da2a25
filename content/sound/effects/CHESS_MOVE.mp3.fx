# A light piece is set down.
0      0  ring 0.13 720,1310,2240
0     -5  hit 0.035 900-5000
0.06 -14  ring 0.08 760,1380
