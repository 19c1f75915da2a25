# One ring, as heard in the earpiece.
level -3
0      0  tone 1.0 400 0.02,0.05 tremolo 16 85
0    -10  tone 1.0 800 0.02,0.05 tremolo 16 85
