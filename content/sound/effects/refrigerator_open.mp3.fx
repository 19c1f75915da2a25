# A rubber seal lets go; bottles stir and the motor hums.
0             0  hit 0.3 70-600
0.02         -4  blip 0.2 110/190
0.1..0.35~4 -13  ring 0.3 2100,3450
0.1         -20  buzz 0.8 100 0.15,0.5 lowpass 500
