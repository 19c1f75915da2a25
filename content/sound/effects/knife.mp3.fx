# A blade is drawn and whirls away.
0      -4  hiss 0.22 3000-9000 0.15,0.06
0.15   -5  ring 1.0 3150,4730,6900
0.2     0  hiss 0.9 600-3000 0.1,0.7 tremolo 10 95
