# A wooden pail echoes in the bath house.
room 75
0     -5  ring 0.15 470,1050
0.07   0  ring 0.5 640,1130,1790
0,0.07 -9 hit 0.03 700-4000
