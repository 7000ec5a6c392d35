COP[AJPN	PULA	EJLQPO	KQPLQPO	?QNNAJP	LNKPA?PEKJ	RKHP=CA	LNKBEHA	IKQJPEJC
5G=!&	8=;=H5@	(	(	()")	=D*+=D*)	&*")""'%"*	G!+":	
;MC',	>CACN;F	.	*	-*	CJ01	",0(/((-+(0#	M'*(*	@F;N=;<F?
3E;&	3@3>A9G7	$	"	(" $'	;B()	$( '  %# (	E) %	8>3F534>7
1C9!%	BE<5	$	"	$ 	9@&'	"&%#!&	C'15	
5G=!&%$	8=;=H5@	(	(	)$	=D*+=D*-?	&*")""'%"*	G!+":	A%&
7I?#(''	:?=?J7B	*	)	+&	?F,-	(,$+$$)'$,	I#-$7$-	C'( <B7J978B;
;MC',+,	;H;FIAO?	.	*	1*(/	CJ01	",0(/((-+(0#	M'1(-(>	
7I?#(/&	:?=?J7B	.	.	/&	?F,-	(*$$)'$,	I#-$;	:?DH7?B
=OE).5,	@ECEP=H	4	,	21	EL.,	%.0**/-*2%	O),*A	@EJN=EH
