# One stroke of a cocktail shaker; five follow each other.
level -2
0..0.09~9    0  hit 0.07 2200-8000
0.01,0.08   -5  ring 0.12 1480,2900,4400
