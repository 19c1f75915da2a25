# Beans crack in the burrs. It is restarted every 1.3 s while the crank turns.
level -2
0           -5  hiss 1.42 150-1300 0.08,0.12 tremolo 23 60
0..1.35~75   0  hit 0.045 700-4000
0..1.3~12   -5  ring 0.07 420,930
