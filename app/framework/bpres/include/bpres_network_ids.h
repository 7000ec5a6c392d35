// Resource ids of the network model's texts and dialogs in the main program's resource
// library (bpres/network.rc).
#pragma once

#define IDS_LIGNE_LIBELLE 6067          // %1 the label
#define IDS_LIGNE_LIBELLE_ADRESSE 6068  // %1 the label, %2 the address
#define IDS_NAVIGATEUR_UTILISE 6094
#define IDS_TITRE_TOPOLOGIE 6085        // title of a new topology sheet (none: a new project keeps its numbered name)
#define IDS_BASES_AMOVIBLE 6105
#define IDS_BASES_SANS_RACINE 6106      // %1 the drive's root
#define IDS_BASES_ABSENTES 6107         // %1 the folder
#define IDS_CATALOGUE_NON_CONNECTE 7003
#define IDS_RESULTATS_TRONQUES 7004     // %1 the number of products read

#define IDD_SAISIE_COURANT 381
#define IDC_SAISIE_COURANT 1142

// Texts of a localisation configuration (each configuration's resource library holds its
// own; these are the main program's).
#define IDS_CONFIG_OK 5000
#define IDS_CONFIG_ANNULER 5001
#define IDS_CONFIG_TITRE 5003
#define IDS_CONFIG_CASE 5004
#define IDS_CONFIG_LISTE_ECRAN 5005
#define IDS_CONFIG_LISTE_IMPRESSION 5006
#define IDS_CONFIG_CHANGEMENT 5007      // %s the label of the chosen configuration
#define IDS_CONFIG_LISTE_1 5011
#define IDS_CONFIG_TEXTE_2 5033
#define IDS_CONFIG_TEXTE_3 5034
#define IDS_CONFIG_TEXTE_1 5035
#define IDS_CONFIG_LISTE_2 5036
#define IDS_CONFIG_REFERENCES 5037
#define IDS_CONFIG_COLONNES 5038        // the references grid's columns, tab-separated
#define IDS_CONFIG_TEXTE_4 5044

// The network tree, its editing rules, its catalogue check and the consumption report.
#define IDS_PRODUIT_FIL_NOIR 5142        // the product is fed from the black cable
#define IDS_REFERENCE_INCONNUE 5143      // %1 the part number
#define IDS_REMPLACER_REFERENCE 5144     // %1 the old, %2 the new part number
#define IDS_ELEMENTS_RETIRES 5145        // %1 the removed part numbers, one a line
#define IDS_CONSO_COLONNES 5150
#define IDS_CONSO_CABLE_JAUNE 6040
#define IDS_CONSO_CABLE_NOIR 6041
#define IDS_CONSO_CAPACITE 6043
#define IDS_CONSO_COURANT_TOTAL 6047
#define IDS_CONSO_DEMANDE 6049
#define IDS_CONSO_SEGMENT 6053
#define IDS_CONNECTEUR_INADAPTE 6061
#define IDS_SEGMENT_ALIMENTE 6062
#define IDS_TROP_DE_SEGMENTS 6063
#define IDS_RETIRER_ALIMENTATION 6064
#define IDS_MAITRE_PRESENT 6073
#define IDS_RACINE_RESEAU 6086
#define IDS_PROFIL_NON_GERE 6099
#define IDS_RETIRER_ESCLAVE 6101         // %1 the slave's label
#define IDS_TROP_D_ESCLAVES 6102         // %1 the maximum
#define IDS_CONVERTIR_ADRESSES 6103
#define IDS_PLUS_D_ADRESSE 6104
#define IDS_MONITEUR_ABSENT 6108

#define IDB_ARBRE_VIDE 119
#define IDB_ARBRE_RALLONGE 121
#define IDB_ARBRE_DERIVATION 122
#define IDB_ARBRE_RACINE 124
#define IDB_ARBRE_NON_ASI 134
#define IDB_ARBRE_ASI 135
#define IDB_ARBRE_MODULE 352
// One picture a kind of AS-i product beside the common one (135): the tree shows what each
// element is.
#define IDB_ARBRE_MAITRE 136
#define IDB_ARBRE_ALIM 137
#define IDB_ARBRE_REPETEUR 138
#define IDB_ARBRE_ESCLAVE_AB 139
#define IDB_ARBRE_CONSOLE 140
