// Resource ids of the references grids and views in the main program's resource library
// (bpres/references.rc).
#pragma once

#define IDS_REFS_EXPORT_RAPPORT 5015
#define IDS_REFS_COPIER 5057
#define IDS_REFS_TRIER 5065
#define IDS_REFS_EXPORTER 5068
#define IDS_REFS_CUMULER 5069
#define IDS_REFS_COLONNES 5184
#define IDS_REFS_IMPRIMER 5185
#define IDS_REFS_EXPORT_ECHEC 5186
#define IDS_REFS_SECTION 6087
#define IDS_REFS_BOM_ECHEC 5187

#define IDD_VUE_REFERENCES 304
#define IDD_VUE_MONTAGE 311
#define IDC_REFS_GRILLE 1030
#define IDC_REFS_DETAIL 1031
#define IDC_REFS_TRI 1032
#define IDC_REFS_TEXTE_TRI 1033

#define IDM_REFS_COPIER 5057
#define IDM_REFS_TRIER 5065
#define IDM_REFS_EXPORTER 5068
#define IDM_REFS_CUMULER 5069
#define IDM_REFS_IMPRIMER 5071
