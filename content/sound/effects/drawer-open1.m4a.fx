# A small wooden drawer slides out.
level -2
0     -4  hiss 0.3 300-2000 0.05,0.06 tremolo 42 50 equalizer 520 4q 9
0.27   0  ring 0.18 260,510,940
