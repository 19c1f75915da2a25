# A stool is dragged over the floor.
0     -2  buzz 0.36 62/88 0.05,0.1 equalizer 380 5q 15 equalizer 760 6q 10 lowpass 1800
0     -6  hiss 0.38 200-1800 0.05,0.1
0.35,0.41 -2 ring 0.14 220,480
