// Resource numbers of the navigator's satellite resource library, navres32.
#pragma once

#define IDS_NAV_START_FAILED 46  // a format with one %s: the command that did not start
#define IDS_NAV_CAPTION 1018     // the caption of the navigator's message boxes
#define IDS_NAV_BASE_OPEN_FAILED 44      // a format with one %s: the product base that did not open
#define IDS_NAV_FILTER_FAILED 170        // a format with %s and %d: the filter file and its status
#define IDS_NAV_COMPOSED_ENTRY 509       // the designation that marks a composed entry's part lines
#define IDS_NAV_MAIN_DOCUMENT 1051       // the label of a node's level-1 document
#define IDS_NAV_DEFAULT_HIERARCHY 32766  // the label of the hierarchy when the caller names none
#define IDS_NAV_NO_DESIGNATION 32816     // an order line whose part model has no text
#define IDS_NAV_CROSSREF_LOADING 529      // the progress message while the cross-reference files load
#define IDS_NAV_CROSSREF_CAPTION 533      // the caption of that progress dialog
