# Pottery bursts; its pieces clatter.
room 28
0             0  hit 0.35 400-6000
0            -2  ring 0.25 430,790
0.02..0.4~14 -2  ring 0.16 1350,2300,3500
0.4..0.8~5  -12  ring 0.13 1700,2900
