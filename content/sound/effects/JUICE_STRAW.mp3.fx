# The last of a drink gurgles up a straw.
level -2
0           -3  hiss 1.2 700-3200 0.2,0.2 tremolo 24 90 equalizer 1300 6q 12
0.1..1.15~40 0  blip 0.06 650/1200
