# The receiver is put down and the line goes dead.
0,0.07         0  ring 0.14 310,720,1340
0,0.07        -4  hit 0.07 500-4000
0.4,0.95     -12  tone 0.3 400 0.01,0.02
