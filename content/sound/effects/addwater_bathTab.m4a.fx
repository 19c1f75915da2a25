# Water pours into a bath.
room 55
0             0  hiss 3.2 250-4500 0.35,1.0
0.1..2.8~90  -2  blip 0.14 380/700
0.1..2.9~110 -8  blip 0.07 1100/1900
