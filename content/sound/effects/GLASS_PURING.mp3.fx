# A bottle glugs into a glass.
0..1.2x9      0  blip 0.2 290/620
0.1..1.5~45  -7  blip 0.08 1200/2000
0           -17  hiss 1.6 1200-5000 0.2,0.4
