# Turning to another wall: a breath of air. Heard more than any other, so kept very low.
level -10
0      0  hiss 0.2 300-1500 0.07,0.13
0.03 -10  blip 0.2 330/440
