// The request of a model shown step by step (see discovery_mode.h).
#include "discovery_mode.h"

#include "qryset/qryset.h"

namespace cnavi {

BOOL SetDiscoveryMode(Requete* request, CString& catalogueCode)
{
    char* catalogue = nullptr;
    char* model = nullptr;
    WORD number = 0, mode = 0;
    if (!QREQ_GetModelInfo(request, &catalogue, &model, &number, &mode)) return 0;
    // The texts live in the request that is about to be written.
    catalogueCode = catalogue != nullptr ? catalogue : "";
    const CString modelCode = model != nullptr ? model : "";
    return QREQ_SetModelInfo(request, catalogueCode, modelCode, number, kDiscoveryMode);
}

} // namespace cnavi
