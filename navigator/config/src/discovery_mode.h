// The request of a model shown step by step.
#pragma once

#include <afx.h>

#include "qryset/requete.h"

namespace cnavi {

// Gives the request's model logic type 3 (the discovery mode), its identity unchanged, and
// hands out its catalogue code. 1 on success.
BOOL SetDiscoveryMode(Requete* request, CString& catalogueCode);

} // namespace cnavi
