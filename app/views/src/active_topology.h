// The topology sheet the user works on.
#pragma once

#include "drawdocs/doc_names.h"
#include "network/topology_document.h"

namespace views {

// The active document when it is a topology sheet, else null.
inline CAsiDocFolio* topologieCourante() { return dynamic_cast<CAsiDocFolio*>(GetActiveDocument()); }

} // namespace views
