# A small dog barks twice.
room 25
0,0.3        -3  buzz 0.05 300/480 0.015,0.015 equalizer 650 3q 14 lowpass 2200
0.03,0.33     0  buzz 0.14 480/230 0.012,0.1 equalizer 850 3q 15 equalizer 1500 4q 10 lowpass 2800 tremolo 75 45
0.02,0.32    -7  hiss 0.16 500-2400 0.02,0.13
