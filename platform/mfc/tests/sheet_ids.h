// Ids of the property-sheet tests' resources.
#pragma once
#define IDD_PAGE_GENERAL 410
#define IDD_PAGE_CATALOG 411
#define IDS_PAGE_TASKS 412
#define IDC_PAGE_NAME 1001
#define IDC_PAGE_CABLE 1002
#define IDC_PAGE_NUMBER 1003
