// The library-wide list-file version (see list_file_version.h).
#include "cnavi/list_file_version.h"

WORD ListFileVersion = 0;
