# Tongs pinch, and ice drops into a glass.
0,0.1         -6  ring 0.12 2900,4700
0.35..0.75~6   0  ring 0.3 2050,3300,5400
0.35..0.7~5   -6  hit 0.03 2000-9000
