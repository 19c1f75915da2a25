# A glass is touched and sings.
level -3
0      0  ring 1.4 1568,3710,6320
0     -9  blip 1.3 1573
0    -14  hit 0.015 3000-9000
