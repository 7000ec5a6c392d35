// Resource numbers of the navigator's panes in navres32: the hierarchy view's form (its
// children are placed by the view) and the information view's form with its document list.
#pragma once

#define IDD_NAV_HIER_VIEW 30733
#define IDD_NAV_INFO_VIEW 8000
#define IDC_NAV_INFO_DOCUMENTS 1078
