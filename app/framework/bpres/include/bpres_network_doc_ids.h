// Resource ids of the AS-i document, its store groups, the model choice and the
// consumption view in the main program's resource library (bpres/network_doc.rc; the
// strings of blocks the network model's script already holds are in bpres/network.rc).
#pragma once

// The model choice.
#define IDD_CHOIX_MODELE 378
#define IDC_CHOIX_MODELE_GROUPES 1000
#define IDC_CHOIX_MODELE_LISTE 1140
#define IDI_CHOIX_MODELE 380

// Names of the store's groups.
#define IDS_GROUPE_ASI_TIERS 6026
#define IDS_GROUPE_AUTRES 6034
#define IDS_GROUPE_NON_ASI 6035
#define IDS_GROUPE_NON_ASI_TIERS 6036

// The document's command and the files it writes.
#define IDM_EXPORTER_ESCLAVES 5177
#define IDS_FICHIER_NON_ECRIT 6031       // %1 the path

// Products of the additional catalogue and the navigator.
#define IDS_ARTICLE_NON_ASI 6075
#define IDS_ARTICLE_ASI 6076
#define IDS_ERREUR_ARTICLES 6084          // %d the error code
#define IDS_ARTICLE_SANS_NOM 6088

// The consumption view.
#define IDD_VUE_CONSO 365
#define IDC_CONSO_SEGMENTS 1000
#define IDC_CONSO_CAPACITE 1065
#define IDC_CONSO_GRILLE 1067
#define IDC_CONSO_BAS_GRILLE 1068
#define IDC_CONSO_CURSEUR_VARIABLE 1069
#define IDC_CONSO_VARIABLE_MAX 1070
#define IDC_CONSO_TEXTE_1 1071
#define IDC_CONSO_TEXTE_2 1072
#define IDC_CONSO_CURSEUR_GLOBAL 1073
#define IDC_CONSO_GLOBAL_MAX 1074
#define IDC_CONSO_BANDE 1078
#define IDC_CONSO_COURANT 1079
#define IDC_CONSO_FACTEUR 1080
#define IDC_CONSO_TEXTE_3 1081
#define IDC_CONSO_DEMANDE 1082
#define IDC_CONSO_TEXTE_4 1083
#define IDC_CONSO_TOTAL 1084
#define IDC_CONSO_TEXTE_5 1085
#define IDC_CONSO_VARIABLE_MIN 1086
#define IDC_CONSO_GLOBAL_MIN 1087
#define IDC_CONSO_TEXTE_6 1089
#define IDS_CONSO_SURCHARGE 6039          // %d the segment
#define IDS_CONSO_TITRE_SEGMENT 6042
#define IDS_CONSO_FACTEUR_VARIABLE 6044
#define IDS_CONSO_FACTEUR_GLOBAL 6045
#define IDS_CONSO_FACTEUR_AFFICHE 6048
#define IDS_CONSO_TOTAL_RESEAU 6050
#define IDS_CONSO_RAPPORT_ECRIT 6051      // %d the segments, %s the path
#define IDS_CONSO_NOMBRE_SEGMENTS 6052
#define IDS_CONSO_SANS_ALIMENTATION 6065  // %d the segment
