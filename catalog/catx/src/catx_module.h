// The library's own module: its instance handle and its string table.
#pragma once

#include <afx.h>

// String ids of the library's string table.
#define IDS_CATX_KEY_PATH 2601
#define IDS_CATX_KEY_RESSOURCE 2604
#define IDS_CATX_SECTION_COMMON 2605
#define IDS_CATX_KEY_TAF 2606
#define IDS_CATX_ERROR 2607
#define IDS_CATX_INI 2608
#define IDS_CATX_KEY_ARBRE 2619
#define IDS_CATX_KEY_DROIT 2620
#define IDS_CATX_ADMIN 2621
#define IDS_CATX_SECTION_CATX 2624
#define IDS_CATX_KEY_TITLE_CONNECT 2646
#define IDS_CATX_KEY_TITLE_CONSULT 2665
#define IDS_CATX_KEY_HELP 2668
#define IDS_CATX_TITLE_CONSULT 5016
#define IDS_CATX_TITLE_CONNECT 5017

namespace catx {

HINSTANCE moduleInstance();
// A string of the library's string table (empty when missing).
CString loadString(UINT id);

} // namespace catx
