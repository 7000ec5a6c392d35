// Resource numbers of the common-control test program, shared by its script and tests.
#pragma once

#define IDB_TOOLBAR 514
#define IDC_WAIT_CLIP 102
#define IDS_TIP_FROM_RESOURCE 200
#define IDS_TOOLBAR_LABELS 201
