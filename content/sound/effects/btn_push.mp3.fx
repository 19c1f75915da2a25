# A rubber key and the device's answer.
level -3
0      0  hit 0.07 300-2500
0.04  -5  tone 0.14 1760 0.006,0.05
