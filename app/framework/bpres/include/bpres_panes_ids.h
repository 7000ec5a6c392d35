// Ids of the document frame's panes, lists and integrated mode (shared with the code).
#pragma once

#define IDS_ONGLETS_TRAVAIL 5010
#define IDS_PLUSIEURS_OBJETS 5018
#define IDS_COPIER_LIGNE 5057
#define IDS_NOM_PROPOSE_REFUSE 5131
#define IDS_NOM_SANS_OBJET 5132
#define IDS_MODE_P_REFUSE 5133
#define IDS_DOCUMENT_MODIFIE_INTEGRE 5135
#define IDS_LISTE_DEVIS_PRESENTE 6119
