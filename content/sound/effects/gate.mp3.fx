# A lattice door rattles along its track and stops.
room 30
0           -5  hiss 0.9 110-800 0.2,0.15 tremolo 19 55
0.05..0.8~20 -7 ring 0.1 420,880,1500
0.86         0  ring 0.35 150,330,700
