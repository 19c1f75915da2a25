# A cushion is plumped.
0      0  hiss 0.26 90-650 0.025,0.23
0    -13  hiss 0.3 900-3500 0.06,0.24
