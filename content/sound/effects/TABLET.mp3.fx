# A key on a touch screen.
level -6
0      0  tone 0.07 1319 0.004,0.06
0     -9  blip 0.08 659
