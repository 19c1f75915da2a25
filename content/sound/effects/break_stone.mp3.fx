# A stone splits and crumbles.
0             0  hit 0.35 150-3500
0            -3  blip 0.3 160/75
0.05..0.55~20 -5 hit 0.09 500-2800
