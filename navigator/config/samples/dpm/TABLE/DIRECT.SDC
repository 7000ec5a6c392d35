PAJOEKJ	LQEOO=J?A	NAB[@EOFKJ?PAQN	MQ=JPEPA	NAB[?KJP=?PAQN	NAB[NAH=EOPDANIEMQA	NAO[E??
3//	1-1	FU1MR	0	KB0C/8	KQC/6	4/
0,,	.*.	CR.JO	-	H?-@-.	HN@,4	/2
-))	-	@O+GL	*	E<*=*+	EK=*)	.)
'##	*!(	:I%AF	$	?6$7$+	?E7$'	(#
"# 	""		!	<3!4!"	<B4! 	#&
