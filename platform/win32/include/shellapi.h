// SHELL32 under its Windows header name.
#pragma once

#include "win32/shellapi.h"
