# Noodles are slurped.
0,0.42      -2  hiss 0.36 900-4200 0.2,0.07 tremolo 34 85 equalizer 1900 4q 10
0..0.8~18   -7  blip 0.06 900/1700
0.8         -2  tone 0.09 700/1900 0.02,0.04
