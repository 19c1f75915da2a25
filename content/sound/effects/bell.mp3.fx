# An alarm clock's bell; it is struck ten times in a row.
0,0.06..0.18x3  0  ring 0.9 1397,3210,5050
