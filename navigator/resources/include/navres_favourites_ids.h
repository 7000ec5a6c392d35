// Resource numbers of the search and favourites trees in navres32.
#pragma once

// Group labels of the search tree: formats with one integer, the group's hit count.
#define IDS_NAV_SEARCH_PRODUCTS 1089
#define IDS_NAV_SEARCH_ACCESSORIES 1090
#define IDS_NAV_SEARCH_PAGES 1091
#define IDS_NAV_SEARCH_FOLDERS 1092
#define IDS_NAV_SEARCH_GUIDES 1094

// The favourites tree: a new folder's label, the message on a favourite added twice, the
// last-choices folder's label (the my-favourites folder is labelled with the FAVORITE mode's
// text, 1085).
#define IDS_NAV_NEW_FOLDER 527
#define IDS_NAV_ALREADY_FAVOURITE 528
#define IDS_NAV_LAST_CHOICES 32782

// The favourites tree's context menu and its own commands (expanding and collapsing are the
// trees' commands of navres_hierarchy_ids.h).
#define IDM_NAV_FAVOURITES 186
#define ID_NAV_DELETE 1068
#define ID_NAV_RENAME 40276
#define ID_NAV_NEW_FOLDER 40277
