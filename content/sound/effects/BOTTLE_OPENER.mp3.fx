# A crown cap is levered off, hisses and skips away.
0                0  ring 0.1 1900,3400
0.03            -1  blip 0.12 500/850
0.03            -5  hiss 0.5 3000-10000 0.01,0.48
0.42,0.56,0.65,0.7 -11 ring 0.16 3300,5200
