# Something small falls, bounces and rolls to rest.
0               0  ring 0.2 410,870,1620
0.2            -4  ring 0.16 430,900,1660
0.34,0.44      -8  ring 0.12 440,930,1700
0.51..0.75x6  -15  ring 0.08 460,960
0,0.2          -6  hit 0.05 500-4000
