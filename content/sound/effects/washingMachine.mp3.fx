# An appliance beeps and its motor runs up.
0,0.17   -5  tone 0.1 2093 0.005,0.02
0.35     -2  buzz 2.0 55/110 0.5,0.7 lowpass 700 tremolo 5 35
0.35     -5  hiss 2.0 250-1600 0.6,0.7 tremolo 2.5 65
