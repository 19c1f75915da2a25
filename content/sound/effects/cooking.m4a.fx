# Meat sizzles on the griddle.
level -2
0            -3  hiss 2.8 2800-10000 0.04,1.3
0..2.3~130    0  hit 0.02 2000-9000
0            -5  hit 0.2 150-900
