# A blade runs through paper.
level -2
0            0  hiss 0.55 1800-6500 0.08,0.08 tremolo 70 55
0..0.5~24   -4  hit 0.02 2000-8000
