# A tap squeaks and water runs briefly.
0            -3  tone 0.16 1500/1950 0.03,0.07 tremolo 60 50
0.15          0  hiss 1.1 900-7000 0.12,0.45
0.2..1.2~40  -5  blip 0.07 1000/1700
