# A cork mat is laid on the table.
level -2
0      0  hit 0.09 350-2400
0     -5  ring 0.1 480,830
0.05 -14  hiss 0.14 900-3500 0.03,0.1
