# Two pulls on a trigger spray.
level -2
0,0.45      -4  ring 0.06 600,1400
0.03,0.48    0  hiss 0.3 2200-8000 0.02,0.26
