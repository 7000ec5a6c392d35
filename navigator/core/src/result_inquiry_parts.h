// What the result inquiries share: the result an inquiry reads and the commercial part
// models of its request, in list order.
#pragma once

#include "cnavi/requete.h"

#include <vector>

namespace cnavi {

// The part models of type 1310 (commercial), in list order.
std::vector<const CatxRefEntry*> CommercialParts(const CRequete& request);

} // namespace cnavi
