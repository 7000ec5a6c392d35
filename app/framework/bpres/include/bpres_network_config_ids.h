// Resource ids of the configuration choice dialog in the main program's resource library
// (bpres/network_config.rc). Its texts come from the configurations themselves.
#pragma once

#define IDD_CHOIX_CONFIG 305
#define IDC_CONFIGS_ECRAN 1007        // list of the display configurations
#define IDC_CONFIGS_IMPRESSION 1008   // list of the print configurations
#define IDC_LIBELLE_ECRAN 1009
#define IDC_LIBELLE_IMPRESSION 1010
#define IDC_TOUJOURS_DEMANDER 1041
