// catsetup's work: the catalogue task of the process and the connection of the catalogues
// that CATX.INI lists for it.
#pragma once

#include "catsetup/catalogue_calls.h"

#include <string>

namespace catsetup {

// The process's catalogue task, open (database access active, mode 1000) for the object's
// lifetime.
class CTacheConnexion {
public:
    CTacheConnexion(const CatalogueCalls& calls, const char* taskName);
    ~CTacheConnexion();
    CTacheConnexion(const CTacheConnexion&) = delete;
    CTacheConnexion& operator=(const CTacheConnexion&) = delete;

    // Database access off and on again, and the symbol state reset.
    void Reactiver();

private:
    void activate();
    const CatalogueCalls& calls_;
};

// The task name: the command line up to its first blank, empty without one.
std::string TaskNameOf(const char* commandLine);

// Connects the catalogues of section <first word of the command line>, keys "NbCat" +
// suffix and "CAT" + suffix + n, of CATX.INI in the Windows folder (the suffix is the
// second word). Reactivates the task first. A line connects by its type letter, the first
// character after its last ";": A, C, S a catalogue, T, V, Y a sub-catalogue; any other, or
// a line without ";", connects nothing.
void ReadCatalogueLines(CTacheConnexion& task, const CatalogueCalls& calls, const char* commandLine);

} // namespace catsetup
