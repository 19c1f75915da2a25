# A shutter opens and closes.
0,0.11        0  hit 0.09 1500-9000
0.018,0.135  -4  ring 0.07 950,2700,4300
0.02        -14  buzz 0.09 140 0.01,0.02 highpass 1200
