// A text of the program's string resources by its id.
#pragma once

#include <afx.h>

namespace network {

inline CString texteRessource(UINT id) {
    CString text;
    text.LoadString(id);
    return text;
}

} // namespace network
