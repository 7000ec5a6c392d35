// A result whose store fails half-way, as a full disk would make it fail: what the list
// file's writers must not report as a save.
#pragma once

#include "cnavi/result.h"

class UnwritableResult : public CResult {
    DECLARE_SERIAL(UnwritableResult)
public:
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring()) AfxThrowArchiveException(CArchiveException::generic);
        CResult::Serialize(ar);
    }
};
