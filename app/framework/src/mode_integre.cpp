#include "framework/mode_integre.h"

IMPLEMENT_DYNAMIC(CModeIntegre, CObject)
