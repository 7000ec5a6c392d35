// Graphic values through the external model logic (see graph_values.h).
#include "graph_values.h"

#include "moddsp/moddsp.h"

namespace modgui {

std::vector<GraphValue> readGraphValues(DWORD session, DWORD caractId)
{
    std::vector<GraphValue> out;
    if (caractId > 0xFFFF) return out;
    ExtGraphicValues* values = nullptr;
    const short n = QMODEXT_GetCarValGra(session, WORD(caractId), &values);
    if (n <= 0 || !values || !values->values) return out;
    const WORD count = values->count < WORD(n) ? values->count : WORD(n);
    for (WORD i = 0; i < count; ++i) {
        const ExtGraphicValue& v = values->values[i];
        if (v.id == 0 || v.id > 0xFF) continue;
        out.push_back({BYTE(v.id), v.text1 ? v.text1 : "", v.text2 ? v.text2 : ""});
    }
    return out;
}

} // namespace modgui
