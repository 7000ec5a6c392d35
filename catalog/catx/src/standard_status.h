// The database layer's answer to a standard-catalogue query as an export's status.
#pragma once

namespace catx {

// 0; -201 for an unknown catalogue; `missing` for "no such item" (when given); else -901.
inline short stdQueryStatus(short result, short missing)
{
    constexpr short unknownCatalogue = -31;
    constexpr short notFound = -33;
    if (result == 0) return 0;
    if (result == unknownCatalogue) return -201;
    if (result == notFound && missing != 0) return missing;
    return -901;
}

} // namespace catx
