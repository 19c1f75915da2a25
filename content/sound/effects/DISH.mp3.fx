# A plate is laid on a stack.
0,0.07..0.17~3   0  ring 0.3 1240,2130,3390,4900
0               -6  hit 0.06 400-5000
