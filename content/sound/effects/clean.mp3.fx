# A cloth rubs until the surface squeaks.
level -2
0,0.22,0.44  -2  hiss 0.2 500-3000 0.08,0.11
0.62,0.78     0  tone 0.12 1500/2300 0.03,0.06 tremolo 70 40
