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
