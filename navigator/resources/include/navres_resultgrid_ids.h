// Resource numbers of the navigator's result grid and part-number search list in navres32
// (texts only: their column titles, messages, page text and status formats). Numbers shared
// with other dialogs (32792, 32794, 32798, 32806, 510, 1018, 529) live in the headers that
// define them; the marker pictures 518, 116, 177 and 194 in the hierarchy's and grids'.
#pragma once

#include "navres_grids_ids.h"
#include "navres_hierarchy_ids.h"
#include "navres_controls_ids.h"
#include "navres_ids.h"
#include "navres_validation_ids.h"

// Column titles.
#define IDS_NAV_REFERENCE_COLUMN 32793      // the result grid's part numbers
#define IDS_NAV_EAN_TITLE 1016              // the same column in EAN mode (" EAN" follows)
#define IDS_NAV_USER_REFERENCE_TITLE 32805  // the user's own references
#define IDS_NAV_TOTAL_TITLE 1119            // line totals
#define IDS_NAV_HEADINGS_TITLE 1104         // the search list showing headings only

// Printing.
#define IDS_NAV_PRINT_TOTAL 32799       // beside the list's total on paper
#define IDS_NAV_RESULT_PAGE_TEXT 1108   // page header: %P page, %T pages

// Messages (title 1018).
#define IDS_NAV_STAR_IN_REFERENCE 1114  // a typed part number holds "*"
#define IDS_NAV_UNKNOWN_REFERENCE 32825 // no brand catalogue knows the typed part number
#define IDS_NAV_GROUP_DELETE 161        // delete: the whole groups too?
#define IDS_NAV_GROUP_COPY 162          // copy: the whole groups too?
#define IDS_NAV_GROUP_CUT 163           // cut: the whole groups too?
#define IDS_NAV_FILE_NOT_WRITTEN 1095   // an export file cannot be written
#define IDS_NAV_IMPORT_TITLE 530        // the import's progress dialog

// Status texts of the search list (one %d).
#define IDS_NAV_SEARCH_TOO_MANY 32822
#define IDS_NAV_SEARCH_COUNT 32823
