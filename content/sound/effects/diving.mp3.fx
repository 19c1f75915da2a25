# Something plops in and sinks, fizzing.
room 35
0             0  blip 0.35 170/520
0            -9  hit 0.3 500-4000
0.15..1.3~24 -6  blip 0.14 420/850
0.15        -20  hiss 1.5 3500-9000 0.4,0.9
