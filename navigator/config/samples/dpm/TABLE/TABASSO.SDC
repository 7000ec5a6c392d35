PULA	P=>HA	O?DAI=
9^gZXi	9>G:8I#H98	Y^gZXi#imi
?dl[hi[kh	?DL;HI;KH$I:9	_dl[hi[kh$jnj
