# A voice lost in the crackle of an old record, for as long as its words are typed out.
level -2
0           -13  hiss 4.0 500-4500 0.1,0.4 tremolo 1.3 35
0..3.8~60    -6  hit 0.015 1500-7000
0..3.6x10     0  buzz 0.19 165/150 0.03,0.08 equalizer 700 3q 16 equalizer 1150 4q 12 highpass 300 lowpass 2200
0.2..3.4~10   0  buzz 0.17 150/180 0.03,0.08 equalizer 400 3q 14 equalizer 1900 5q 14 highpass 300 lowpass 2200
