// Resource ids of the AS-i project window in the main program's resource library: the
// quotation hand-over's messages, the network tree's form, pictures and texts, the store's
// texts. Texts whose string block another script holds stand in that script (named
// beside each id); the others in project_window.rc.
#pragma once

// The hand-over to the first quotation program (network.rc's block).
#define IDS_DEVIS_DEJA_CHARGE 6080
#define IDS_DEVIS_PROGRAMME_ABSENT 6081
#define IDS_DEVIS_ECHEC 6082
#define IDS_DEVIS_NON_INSTALLE 6083
// The hand-over to the second quotation program (6118 in panes.rc's block).
#define IDS_DEVIS2_NON_INSTALLE 6118
#define IDS_DEVIS2_DEJA_CHARGE 6128
#define IDS_DEVIS2_ECHEC 6129
#define IDS_DEVIS2_PROGRAMME_ABSENT 6131
// Steps of a hand-over that failed: the program is not started.
#define IDS_DEVIS_INTERFACE_NON_ECRITE 6132
#define IDS_DEVIS_PROJET_NON_ENREGISTRE 6133
#define IDS_DEVIS_BOM_NON_ECRITE 6134

// The printed network tree's page text (page, last page) and title (document name),
// network.rc's block.
#define IDS_ARBRE_PAGE 6089
#define IDS_ARBRE_TITRE 6090

// The network tree's context menu (network.rc's block) and the refused drag (8200).
#define IDS_ARBRE_SUPPRIMER 6078
#define IDS_ARBRE_RETIRER_AU_MAGASIN 6079
#define IDS_ARBRE_DRAG_INTERDIT 8200

// The network tree page's form and its tree control.
#define IDD_VUE_ARBRE 101
#define IDC_ARBRE_RESEAU 1136

// The drag cursor over a valid place of the network tree (drop effect 10).
#define IDC_GLISSE_CIBLE_ARBRE 383
