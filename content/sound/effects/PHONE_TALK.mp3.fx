# Wordless chatter down the line. The game stops it at each full stop.
level -4
0..6~24       0  buzz 0.13 230/270 0.02,0.06 equalizer 750 3q 16 equalizer 1250 4q 12 highpass 350 lowpass 2600
0.1..6~17    -1  buzz 0.11 270/220 0.02,0.05 equalizer 420 3q 14 equalizer 2100 5q 16 highpass 350 lowpass 2600
0.05..6~12   -2  buzz 0.17 240/210 0.03,0.08 equalizer 520 3q 16 equalizer 900 4q 12 highpass 350 lowpass 2600
