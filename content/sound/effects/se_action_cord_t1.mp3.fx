# A plug slides in and clicks.
0    -10  hiss 0.12 1000-4500 0.08,0.03
0.11   0  ring 0.1 680,1750,2900
0.11,0.15 -4 hit 0.05 700-5000
