# A comic thwack, for a corkscrew driven home.
0     -9  hiss 0.09 500-3000 0.08,0.01
0.08   0  blip 0.4 240/60
0.08  -1  hit 0.16 300-3500
0.15  -7  hiss 0.28 2200-7000 0.02,0.25
