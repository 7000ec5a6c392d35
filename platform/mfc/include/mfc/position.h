// POSITION: an opaque place in a list or map, as the collection classes hand it out.
#pragma once

struct MfcPositionTag;
typedef MfcPositionTag* POSITION;
#define BEFORE_START_POSITION ((POSITION)-1L)
