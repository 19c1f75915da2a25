# A kettle bubbles up and begins to whistle.
level -2
0..1.6~55    0  blip 0.12 260/480
0           -7  hiss 2.0 1500-6000 0.8,0.5
0.7         -9  tone 1.3 1500/1850 0.6,0.4 tremolo 9 25
