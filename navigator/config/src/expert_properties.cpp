// The expert script's request properties (see expert_properties.h).
#include "cnavi/config/expert_properties.h"

#include <cstdio>
#include <cstdlib>

#include "qryset/qryset.h"

namespace cnavi {

std::optional<CString> ReadProperty(Requete* request, const char* name) {
    char* value = nullptr;
    if (request == nullptr || !QREQ_GetProperty(request, name, &value) || value == nullptr) return std::nullopt;
    return CString(value);
}

int ReadPropertyNumber(Requete* request, const char* name) {
    const auto value = ReadProperty(request, name);
    return value ? std::atoi(*value) : 0;
}

std::optional<std::vector<int>> ReadNumberedProperties(Requete* request, const char* prefix) {
    std::optional<std::vector<int>> numbers;
    char name[64];
    for (int n = 0;; ++n) {
        std::snprintf(name, sizeof name, "%s%d", prefix, n);
        const auto value = ReadProperty(request, name);
        if (!value) break;
        if (!numbers) numbers.emplace();
        numbers->push_back(std::atoi(*value));
    }
    return numbers;
}

std::vector<int> IndexesWithin(const std::vector<int>& indexes, int count) {
    std::vector<int> within;
    for (int index : indexes)
        if (index >= 0 && index < count) within.push_back(index);
    return within;
}

} // namespace cnavi
