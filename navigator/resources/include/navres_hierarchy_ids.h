// Resource numbers of the navigator's hierarchy: the multi-brand tree and the extra data of
// the multi-brand nodes.
#pragma once

#define IDS_NAV_LIST_UNREADABLE 166   // a format with one %s: a hidden-model or news list that cannot be read
#define IDS_NAV_NEWS_NO_NODE 167      // a format with one %s: a news list that names no node of the base
#define IDS_NAV_HIDDEN_NO_NODE 168    // a format with one %s: a hidden-model list that names no node of the base

#define IDB_NAV_FOLDER_CLOSED 518     // a tree's node, closed
#define IDB_NAV_FOLDER_OPEN 519       // a tree's node, selected

#define IDR_NAV_MM_TREE_MENU 188      // the multi-brand tree's context menu
#define ID_NAV_TREE_EXPAND 32723
#define ID_NAV_TREE_COLLAPSE 40271
#define ID_NAV_TREE_EXPAND_ALL 40270
#define ID_NAV_ADD_FAVOURITE 40255
