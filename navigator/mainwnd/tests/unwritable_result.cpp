#include "unwritable_result.h"

IMPLEMENT_SERIAL(UnwritableResult, CResult, 1)
