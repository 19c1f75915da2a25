# A swish through water, then drips.
0             0  hiss 0.4 600-5000 0.12,0.26 tremolo 17 45
0.05..0.35~9 -3  blip 0.12 500/1100
0.5,0.72     -6  blip 0.16 900/2100
