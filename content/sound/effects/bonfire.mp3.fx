# A fire flutters and snaps. It is restarted every second, so its ends overlap evenly.
level -7
0           -7  hiss 1.5 70-550 0.5,0.5
0.05..1.4~17 0  hit 0.025 1200-6500
0.2..1.3~3  -3  ring 0.05 800,1900
