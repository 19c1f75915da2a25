# A thin stream of hot water; its note climbs as the cup fills.
level -2
0..0.8~45     0  blip 0.09 620/950
0.7..1.6~50  -1  blip 0.08 900/1400
0            -9  hiss 1.75 700-3500 0.15,0.4
