// Resource ids of the store (the store list, its view and the AS-i store) in the main
// program's resource library. Texts whose string block another script holds stand in that
// script (named beside each id); the pictures in store.rc.
#pragma once

// Captions (bpres.rc's block; 6066 in network.rc's).
#define IDS_MAGASIN_TITRE 5016
#define IDS_MAGASIN_TITRE_INFO 5017
#define IDS_MAGASIN_TITRE_TOPO 6066
// The delete question and its buttons (bpres.rc).
#define IDS_MAGASIN_SUPPRIMER 5019
#define IDS_MAGASIN_BOUTONS_SUPPRIMER 5023
// An object that takes no new name ("%s": its designation) (bpres.rc).
#define IDS_MAGASIN_SANS_NOM 5047
// The warning before the topology drawing is reset (bpres.rc).
#define IDS_MAGASIN_AVERTISSEMENT 5146
// Context-menu entries; their texts are the strings of the same ids (bpres.rc).
#define IDM_MAGASIN_SYMBOLE 5052
#define IDM_MAGASIN_RENOMMER 5053
#define IDM_MAGASIN_AJOUTER 5054
#define IDM_MAGASIN_AJOUTER_TIERS 5055
#define IDM_MAGASIN_COUPER 5056
#define IDM_MAGASIN_COPIER 5057
#define IDM_MAGASIN_COLLER 5058
#define IDM_MAGASIN_EFFACER 5059
#define IDM_MAGASIN_NOM_FONCTIONNEL 5070
#define IDM_MAGASIN_PROPRIETES 5072
#define IDM_MAGASIN_PROPRIETES_ETENDUES 5073
// The new-name command.
#define IDM_MAGASIN_NOUVEAU_NOM 5109
// The AS-i store's pictures (13 x 16, blue mask).
#define IDB_MAGASIN_ASI 384
#define IDB_MAGASIN_ASI_OUVERT 385
