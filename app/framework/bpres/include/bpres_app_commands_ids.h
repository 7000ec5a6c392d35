// Resource ids of the AS-i application's commands and export file choice in the main
// program's resource library (bpres/app_commands.rc).
#pragma once

#define ID_DOC_PDF 5171
#define IDS_VERSION 5009
#define IDS_FILTRE_EXPORT_DESSIN 5159
#define IDS_FILTRE_EXPORT_TEXTE 5160
#define IDS_LECTEUR_PDF_ABSENT 6097
