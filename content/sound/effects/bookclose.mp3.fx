# A book is pushed home.
0    -15  hiss 0.08 900-5000 0.06,0.02
0.07   0  hit 0.18 150-1700
0.07  -4  blip 0.15 210/150
