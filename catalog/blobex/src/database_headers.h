// The header queries: what a catalogue database says of itself in its parameter record
// (record type 10000: field 0 the parameter number, a unique key; field 1 its text).
// They read the task's current database, which the open before them selected.
#pragma once

#include <string>

#include "registry_tables.h"

namespace blobex {

class CDbm;

// Text of parameter `number`; empty when the database has none.
std::string readParameter(CDbm& dbm, uint16_t number);

struct DatabaseHeader {
    std::string code;
    std::string name;
    std::string version;     // as the registry keeps it
    VersionNumbers numbers;  // as the directory control hands it out
    std::string ownerCode;   // parent or owner catalogue, at most 3 characters
};

// CCatHeader (QBRC): 0 code, 1 name, 3 version; 4 the parent catalogue of a chapter.
DatabaseHeader readCatHeader(CDbm& dbm);
// CBaseHeader (QBAC) and CSymbHeader (QBRS): 0 code, 1 name, 3 version, 10 owner.
DatabaseHeader readBaseHeader(CDbm& dbm);
// CAddHeader (QBRA): 0 code, 1 name, 3 version of dotted numbers, kept as "%u.%u.%u".
DatabaseHeader readAddHeader(CDbm& dbm);
// CStdHeader (QBSH): 0 code, 10 name, 4 version of numbers split by slashes, kept as "%u.%u.%u".
DatabaseHeader readStdHeader(CDbm& dbm);
// CAddonHeader (QBRCA): 0 owner code, 4 version.
DatabaseHeader readAddonHeader(CDbm& dbm);
// CGenhHeader (QBGH): 0 code, 10 name, 4 version.
DatabaseHeader readGenhHeader(CDbm& dbm);

// The contents check of a connection: a code of 1 to 3 characters and a name; a
// version too when `needsVersion`.
bool headerAcceptable(const DatabaseHeader& header, bool needsVersion);

} // namespace blobex
