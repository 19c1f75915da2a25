# An old door creaks on its hinges.
room 45
0      0  ring 0.4 120,260,610
0     -5  hit 0.12 300-3000
0.15  -3  buzz 0.9 28/85 0.15,0.2 highpass 400 equalizer 820 9q 20 equalizer 1650 9q 16
0.9   -5  buzz 0.9 190/310 0.2,0.5 highpass 400 equalizer 950 6q 16 tremolo 11 40
