// The graphic values of a characteristic of the session's current model: their codes, and
// the texts the external model logic gives them (the first a label, the second a picture
// file).
#pragma once

#include <string>
#include <vector>

#include <windows.h>

namespace modgui {

struct GraphValue {
    BYTE code = 0;
    std::string text;
    std::string picture;
};

std::vector<GraphValue> readGraphValues(DWORD session, DWORD caractId);

} // namespace modgui
