// What the exports share: the failure trace "Err. <name>" and the modified flag.
#pragma once

#include "sketch_internal.h"

namespace sketch {

// Writes "Err. <name>\n" and gives 0, the failure result of the EG_ exports.
inline int exportFailed(const char* name) {
    MSG_Debug("Err. %s\n", name);
    return 0;
}

inline void setModified(BYTE* header) { header[hdr::kModified] = 1; }

// Whether `id` names a live graphic object of the drawing. An export that takes an object
// asks this before it reads the record behind the identifier: the header's record, for
// one, is larger than any object's.
inline bool isLiveObject(WORD drawing, DWORD id) { return isObjectType(idType(id)) && DM_RECExi(drawing, id) == 1; }

} // namespace sketch
