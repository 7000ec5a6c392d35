// What an expert-assistant script says about the next step, read from the request's
// properties: texts, numbers and numbered lists of characteristic indexes.
#pragma once

#include <afx.h>

#include <optional>
#include <vector>

#include "qryset/requete.h"

namespace cnavi {

// The property's value; nothing when the request has no such property.
std::optional<CString> ReadProperty(Requete* request, const char* name);
// The property's value as a decimal number (atoi); 0 when absent.
int ReadPropertyNumber(Requete* request, const char* name);
// The numbered properties `prefix`0, `prefix`1, ... up to the first missing one, each a
// decimal number; nothing when `prefix`0 is missing.
std::optional<std::vector<int>> ReadNumberedProperties(Requete* request, const char* prefix);

// The indexes among `indexes` that name one of `count` characteristics.
std::vector<int> IndexesWithin(const std::vector<int>& indexes, int count);

} // namespace cnavi
