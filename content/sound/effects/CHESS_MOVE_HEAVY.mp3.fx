# A heavy piece is set down on a thick board.
level -1
0      0  ring 0.3 230,470,860,1500
0     -4  hit 0.07 300-3000
