// String ids of the test program's own resources.
#pragma once

#define APP_NAME "Busplan"

#define IDS_FIRST 0x10
#define IDS_PLAIN (IDS_FIRST + 0)
#define IDS_ESCAPES (IDS_FIRST + 1)
#define IDS_CODE_PAGE (IDS_FIRST + 2)
#define IDS_JOINED (IDS_FIRST + 3)
#define IDS_EMPTY 40
#define IDS_HIGHEST 65535
