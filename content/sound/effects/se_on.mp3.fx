# Yes: two soft wooden notes, rising.
level -4
0     -2  ring 0.45 784,3120
0.07   0  ring 0.6 1175,4680
