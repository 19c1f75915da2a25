# A big splash and its falling spray.
room 45
0            -2  blip 0.45 190/70
0.02          0  hiss 0.9 400-7000 0.03,0.85
0.25..1.2~30 -9  blip 0.1 800/1600
