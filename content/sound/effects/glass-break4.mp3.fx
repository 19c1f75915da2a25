# A pane shatters and tinkles down.
room 30
0             0  hit 0.55 1800-11000
0            -7  hit 0.1 200-1200
0..0.45~22   -4  ring 0.35 3400,5300,7700
0.45..1.0~9 -14  ring 0.3 4200,6600
