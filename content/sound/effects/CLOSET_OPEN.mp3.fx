# A deep, heavy drawer of a chest.
0     -9  ring 0.08 1700,2900
0.02  -2  hiss 0.42 110-950 0.1,0.08 tremolo 26 60 equalizer 270 4q 9
0.4    0  ring 0.3 135,280,490
