# A screw squeaks round.
0..0.4x9     -3  ring 0.05 2200,3600
0.02,0.24    -5  buzz 0.16 900/1250 0.04,0.08 highpass 1200 tremolo 55 60
