// Ids of the test program's resources.
#pragma once

#define IDB_SQUARE 30001
#define IDB_STATUS 30002
#define IDB_BACKGROUND 30003
#define ID_TOOL_SQUARE 40001
#define ID_TOOL_PLAIN 40002
#define ID_TOOL_THIRD 40003
#define ID_KIND_SYNOPTIC 41001
#define ID_KIND_LIST 41002
#define ID_INDICATOR_MODE 42001
