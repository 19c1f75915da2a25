# A sprung metal door pops open.
0     -5  hit 0.05 800-5000
0.08   0  ring 0.45 210,470,1130,1870
0.08  -1  hit 0.14 400-6000
0.11 -13  blip 0.6 340/310 tremolo 28 80
