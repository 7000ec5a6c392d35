// Resource numbers of the navigator's satellite resource library, navres32.
#pragma once

#define IDS_NAV_START_FAILED 46  // a format with one %s: the command that did not start
#define IDS_NAV_CAPTION 1018     // the caption of the navigator's message boxes
