// Resource ids of the network model's texts and dialogs in the main program's resource
// library (bpres/network.rc).
#pragma once

#define IDS_LIGNE_LIBELLE 6067          // %1 the label
#define IDS_LIGNE_LIBELLE_ADRESSE 6068  // %1 the label, %2 the address
#define IDS_NAVIGATEUR_UTILISE 6094
#define IDS_BASES_AMOVIBLE 6105
#define IDS_BASES_SANS_RACINE 6106      // %1 the drive's root
#define IDS_BASES_ABSENTES 6107         // %1 the folder
#define IDS_CATALOGUE_NON_CONNECTE 7003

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
