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

} // namespace sketch
