// The AS-i part's objects read through the class library's owned and shared readings.
#include "archive_references.h"

#include <mfc/owned_object.h>

#include "framework/project_file.h"

CObject* network::LirePartie(CArchive& ar, const CRuntimeClass* expected) {
    return framework::ReadOwnedObject(ar, expected);
}

CObject* network::LireReference(CArchive& ar, const std::unordered_set<const CObject*>& allowed) {
    CObject* object = mfc::ReadSharedObject(ar, RUNTIME_CLASS(CObject));
    if (object && !allowed.count(object)) AfxThrowArchiveException(CArchiveException::badIndex);
    return object;
}
