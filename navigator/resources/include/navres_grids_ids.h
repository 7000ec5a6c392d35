// Resource numbers of the navigator's node grids and product-code tree in navres32.
#pragma once

// Context menus: the icon and list grids' (first submenu), the product-code tree's.
#define IDR_NAV_GRID_MENU 156
#define IDR_NAV_PM3_MENU 157

// Commands of the grids' menu.
#define ID_NAV_GRID_OPEN 40254
#define ID_NAV_GRID_ADD_FAVOURITE 40255
#define ID_NAV_GRID_ADMIN 40275
#define ID_NAV_GRID_RENAME_FAVOURITE 40276
#define ID_NAV_GRID_NEW_FAVOURITE 40277
#define ID_NAV_GRID_DELETE_FAVOURITE 40279
// Commands of the trees' menus.
#define ID_NAV_TREE_EXPAND 32723
#define ID_NAV_TREE_COLLAPSE 40271
#define ID_NAV_TREE_EXPAND_ALL 40270

// Pictures: 15 x 15, 16 colours, white is transparent.
#define IDB_NAV_GRID_MODEL 104
#define IDB_NAV_GRID_DATASHEET 131
#define IDB_NAV_GRID_NEW 177
#define IDB_NAV_PM3_NEW_FAMILY 194

// The list grid's column titles and type texts.
#define IDS_NAV_GRID_LABEL 1096
#define IDS_NAV_GRID_BRANDS 1097
#define IDS_NAV_GRID_TYPE 1098
#define IDS_NAV_GRID_TYPE_PRODUCT 1099
#define IDS_NAV_GRID_TYPE_LEVEL 1100
#define IDS_NAV_GRID_TYPE_ACCESSORY 1101
