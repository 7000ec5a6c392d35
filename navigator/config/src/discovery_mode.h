// The request of a model shown step by step.
#pragma once

#include <afx.h>

#include "qryset/requete.h"

namespace cnavi {

// The model logic type of a model shown step by step.
constexpr WORD kDiscoveryMode = 3;

// Gives the request's model logic type 3 (the discovery mode), its identity unchanged, and
// hands out its catalogue code. 1 on success.
BOOL SetDiscoveryMode(Requete* request, CString& catalogueCode);

} // namespace cnavi
