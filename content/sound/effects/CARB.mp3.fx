# A crab's leg cracks at the joint.
level -2
0,0.02..0.1~4   0  hit 0.04 1200-6000
0,0.07         -2  ring 0.08 980,1720
