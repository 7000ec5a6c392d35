// What the model inquiries share: the calling task with one model of a code loaded into
// its model reader, and the model's characteristics as the reader lists them.
#pragma once

#include "catx/admin_task.h"

namespace catx {

// The most characteristics a model may have for the inquiries (a combination record
// holds 16 values).
constexpr int maxModelCaracts = 16;

// The export prologue, the catalogue list (-201), the code's catalogue and chapter, and
// the model loaded with the selector (-317): 0 with the task and its model reader.
short loadTaskModel(LPCSTR code, WORD model, DWORD selector, CAdminTask*& task, const CResBlocMod*& reader);

// The display letter of a characteristic from its display word d and type word t
// (`current` for a d of 0, which leaves the caller's byte).
char displayLetter(WORD d, WORD t, char current);

// The characteristics of a model, in model order.
struct ModelCaracts {
    CWordArray ids, kinds, displays, fourth, types, words14;
    CDWordArray defaults, flags;
    CStringArray names;

    explicit ModelCaracts(const CResBlocMod& model)
    {
        model.GetCaracts(ids, kinds, displays, fourth, types, words14, defaults, flags, names);
    }
    int Count() const { return int(ids.GetSize()); }
    // The position of the characteristic `id`, or -1.
    int IndexOf(WORD id) const
    {
        for (int i = 0; i < Count(); ++i)
            if (ids[i] == id) return i;
        return -1;
    }
};

} // namespace catx
