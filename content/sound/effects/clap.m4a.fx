# A small audience applauds.
room 50
0..2.2~85      0  hit 0.09 800-3500
0.1..2.4~70   -2  hit 0.08 1400-6000
2.2..3.2~16   -7  hit 0.09 800-3500
